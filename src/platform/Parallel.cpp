#include "platform/Parallel.h"

#include <QThreadPool>
#include <algorithm>
#include <latch>
#include <thread>

namespace vovo {
namespace {

/// Each thread that allocates may take a heap of its own, so a few cores serve.
constexpr int mostParts = 4;

QThreadPool& helpers() {
    static QThreadPool* const pool = [] {
        auto* made = new QThreadPool;
        made->setMaxThreadCount(parallelParts() - 1);
        // Kept between frames, so that no thread is started for each.
        made->setExpiryTimeout(-1);
        return made;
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
    std::latch done(count - 1);
    for (int i = 1; i < count; ++i) {
        helpers().start([&part, &done, i] {
            part(i);
            done.count_down();
        });
    }
    part(0);
    done.wait();
}

}  // namespace vovo
