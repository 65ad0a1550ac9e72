/*
 * Runs the collected jobs on the global thread pool and blocks until the pool is idle. Ordered
 * jobs share one pool task, while the others get a task each. A mutex guards the count and the
 * failure, which all threads share.
 */
#include "sample/Jobs.h"

#include <fmt/format.h>

#include <QThreadPool>
#include <cstdio>
#include <exception>
#include <mutex>
#include <utility>

namespace vovo::sample {

void Jobs::run(std::string_view what) {
    constexpr std::size_t reports = 5;
    const auto anyList = std::exchange(anyOrder, {});
    const auto inList = std::exchange(inOrder, {});
    const std::size_t total = anyList.size() + inList.size();
    std::mutex turn;
    std::size_t done = 0;
    std::exception_ptr failure;
    // Returns false once a job has failed.
    const auto runOne = [&](const std::function<void()>& job) {
        try {
            // The lock covers only this look at `failure`, not the job, so jobs already running
            // are left to finish.
            if (std::scoped_lock lock(turn); failure) return false;
            job();
        } catch (...) {
            const std::scoped_lock lock(turn);
            failure = std::current_exception();
            return false;
        }
        const std::scoped_lock lock(turn);
        ++done;
        // Reports when another fifth is reached: of 12 jobs, after 3, 5, 8, 10 and 12.
        if (done * reports / total != (done - 1) * reports / total) {
            fmt::print("sample course: {}, {} of {}\n", what, done, total);
            std::fflush(stdout);
        }
        return true;
    };
    // A painter on any other thread hands its work over to this pool, which costs more than it
    // saves.
    QThreadPool& pool = *QThreadPool::globalInstance();
    if (!inList.empty()) {
        pool.start([&] {
            for (const auto& job : inList) {
                if (!runOne(job)) return;
            }
        });
    }
    for (const auto& job : anyList) pool.start([&] { runOne(job); });
    // The tasks refer to locals of this function, so it has to wait even after a failure.
    pool.waitForDone();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace vovo::sample
