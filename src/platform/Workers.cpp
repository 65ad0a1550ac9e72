#include "platform/Workers.h"

#include <QThreadPool>
#include <algorithm>

#include "platform/Parallel.h"

#include "platform/HandOver.h"

namespace vovo {

struct ThreadWorkers::Pool {
    Mailbox mainThread;
    QThreadPool threads;
};

ThreadWorkers::ThreadWorkers() : pool(std::make_unique<Pool>()) {
    // Enough that a slow disk never starves the video, few enough to keep the heaps small.
    constexpr int mostWorkers = 3;
    pool->threads.setMaxThreadCount(std::min(mostWorkers, usableCores()));
}

ThreadWorkers::~ThreadWorkers() {
    waitForAll(pool->threads);
}

void ThreadWorkers::submit(std::function<void()> work, std::function<void()> done) {
    startOn(pool->threads, [&mainThread = pool->mainThread, work = std::move(work),
                            done = std::move(done)]() mutable {
        // Let go of the job here, so that what it captured is destroyed on the main thread.
        std::exchange(work, nullptr)();
        mainThread.send(std::exchange(done, nullptr));
    });
}

bool TurnWorkers::runOne() {
    if (waiting.empty()) return false;
    const auto job = std::move(waiting.front());
    waiting.pop_front();
    job();
    return true;
}

void TurnWorkers::submit(std::function<void()> work, std::function<void()> done) {
    waiting.emplace_back([work = std::move(work), done = std::move(done)] {
        work();
        done();
    });
}

}  // namespace vovo
