#include "sample/Jobs.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <future>
#include <thread>
#include <utility>

namespace vovo::sample {

void Jobs::run(std::string_view what) {
    constexpr std::size_t reports = 5;
    const auto list = std::exchange(jobs, {});
    std::atomic<std::size_t> next = 0;
    std::atomic<std::size_t> finished = 0;
    const auto work = [&] {
        for (std::size_t i = next++; i < list.size(); i = next++) {
            try {
                list[i]();
            } catch (...) {
                next = list.size();
                throw;
            }
            const std::size_t done = ++finished;
            if (done * reports / list.size() == (done - 1) * reports / list.size()) continue;
            fmt::print("sample course: {}, {} of {}\n", what, done, list.size());
            std::fflush(stdout);
        }
    };
    std::vector<std::future<void>> workers(std::max(std::thread::hardware_concurrency(), 1U));
    for (auto& worker : workers) worker = std::async(std::launch::async, work);
    for (auto& worker : workers) worker.get();
}

}  // namespace vovo::sample
