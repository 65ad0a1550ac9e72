#include "platform/Parallel.h"

#include <QThreadPool>
#include <algorithm>
#include <latch>
#include <thread>

namespace vovo {
namespace {

/// A new screen's pictures are made on as many threads, which share a few heaps.
constexpr int mostParts = 8;

/// Qt's own pool. A painter on a thread outside it splits each long fill into pieces for the
/// pool's threads and waits for them, which for the pictures and bands of a frame costs more than
/// it saves; inside it, a painter fills on its own thread.
QThreadPool& helpers() {
    static QThreadPool* const pool = [] {
        QThreadPool* global = QThreadPool::globalInstance();
        global->setMaxThreadCount(parallelParts());
        // Kept between frames, so that no thread is started for each.
        global->setExpiryTimeout(-1);
        return global;
    }();
    return *pool;
}

}  // namespace

int parallelParts() {
    static const int parts =
        std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, mostParts);
    return parts;
}

void inParallel(int count, const std::function<void(int)>& part) {
    count = std::clamp(count, 1, parallelParts());
    QThreadPool& pool = helpers();
    if (count == 1 || pool.contains(QThread::currentThread())) {
        for (int i = 0; i < count; ++i) part(i);
        return;
    }
    std::latch done(count);
    for (int i = 0; i < count; ++i) {
        pool.start([&part, &done, i] {
            part(i);
            done.count_down();
        });
    }
    done.wait();
}

}  // namespace vovo
