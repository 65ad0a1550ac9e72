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
    const auto list = std::exchange(jobs, {});
    std::mutex turn;
    std::size_t done = 0;
    std::exception_ptr failure;
    // A painter on any other thread hands its work over to this pool, which costs more than it
    // saves.
    QThreadPool& pool = *QThreadPool::globalInstance();
    for (const auto& job : list) {
        pool.start([&] {
            try {
                if (std::scoped_lock lock(turn); failure) return;
                job();
            } catch (...) {
                const std::scoped_lock lock(turn);
                failure = std::current_exception();
                return;
            }
            const std::scoped_lock lock(turn);
            ++done;
            if (done * reports / list.size() == (done - 1) * reports / list.size()) return;
            fmt::print("sample course: {}, {} of {}\n", what, done, list.size());
            std::fflush(stdout);
        });
    }
    pool.waitForDone();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace vovo::sample
