// A list of independent pieces of work, run on every core with the progress shown.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace vovo::sample {

class Jobs {
public:
    void add(std::function<void()> job) { jobs.push_back(std::move(job)); }

    // Runs what was added and empties the list. The first job that throws stops the rest, and its
    // exception is thrown on.
    void run(std::string_view what);

private:
    std::vector<std::function<void()>> jobs;
};

}  // namespace vovo::sample
