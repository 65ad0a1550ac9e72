#include "platform/Parallel.h"

#include <QThreadPool>
#include <algorithm>
#include <condition_variable>
#include <deque>
#include <latch>
#include <mutex>
#include <thread>

#ifdef __linux__
#include <sched.h>
#endif

#include "platform/HandOver.h"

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

int usableCores() {
#ifdef __linux__
    // A classroom machine may give the program only some of its cores, and more threads than
    // those only take turns on them.
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0)
        return std::max(1, CPU_COUNT(&allowed));
#endif
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

int parallelParts() {
    static const int parts = std::min(usableCores(), mostParts);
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
        startOn(pool, [&part, &done, i] {
            part(i);
            done.count_down();
        });
    }
    done.wait();
}

struct Batch::State {
    std::mutex guard;
    std::condition_variable idle;
    std::deque<std::function<void()>> waiting;
    /// Started and not yet done.
    int underWay = 0;
    /// Threads that take parts from the waiting ones until there are none.
    int takers = 0;

    /// Runs the next part, if any, on this thread; false if there is none.
    bool runNext(std::unique_lock<std::mutex>& one) {
        if (waiting.empty()) return false;
        std::function<void()> part = std::move(waiting.front());
        waiting.pop_front();
        one.unlock();
        part();
        one.lock();
        if (--underWay == 0) idle.notify_all();
        return true;
    }
};

Batch::Batch() : state(std::make_unique<State>()) {}

Batch::~Batch() {
    std::unique_lock one(state->guard);
    state->idle.wait(one, [this] { return state->underWay == 0 && state->takers == 0; });
}

void Batch::start(std::function<void()> part) {
    QThreadPool& pool = helpers();
    if (pool.contains(QThread::currentThread())) return part();
    {
        const std::scoped_lock one(state->guard);
        state->waiting.push_back(std::move(part));
        ++state->underWay;
        // No more threads take parts than `inParallel` runs: waking one for each part cost the
        // thread that finds them more than it saved.
        if (state->takers == parallelParts()) return;
        ++state->takers;
    }
    startOn(pool, [&state = *state] {
        std::unique_lock one(state.guard);
        while (state.runNext(one)) {
        }
        if (--state.takers == 0) state.idle.notify_all();
    });
}

void Batch::wait() {
    std::unique_lock one(state->guard);
    // This thread takes parts too, rather than wait idle.
    while (state->runNext(one)) {
    }
    state->idle.wait(one, [this] { return state->underWay == 0; });
}

}  // namespace vovo
