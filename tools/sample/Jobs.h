// A list of independent pieces of work, run on every core with the progress shown.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace vovo::sample {

class Jobs {
public:
    enum class Order {
        any,
        // One after another in the order they were added, beside the others. The speech
        // synthesiser carries its state from one text to the next, so only a fixed order makes
        // what it says the same in every run.
        added,
    };

    void add(std::function<void()> job, Order order = Order::any) {
        (order == Order::added ? inOrder : anyOrder).push_back(std::move(job));
    }

    // Runs what was added and empties the list. The first job that throws stops the rest, and its
    // exception is thrown on.
    void run(std::string_view what);

private:
    std::vector<std::function<void()>> anyOrder;
    std::vector<std::function<void()>> inOrder;
};

}  // namespace vovo::sample
