#include "sample/Jobs.h"

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace vovo::sample {
namespace {

using namespace std::chrono_literals;

TEST(Jobs, RunThoseThatAskForItOneByOneInTheOrderAdded) {
    Jobs jobs;
    std::mutex turn;
    std::vector<int> order;
    std::atomic<int> atOnce = 0;
    std::atomic<int> mostAtOnce = 0;
    std::atomic<int> others = 0;
    for (int i = 0; i < 120; ++i) {
        // Of uneven length, so that jobs run side by side would finish out of order.
        const auto pause = (i * 7 % 5) * 100us;
        jobs.add(
            [&, i, pause] {
                mostAtOnce = std::max(mostAtOnce.load(), ++atOnce);
                std::this_thread::sleep_for(pause);
                const std::scoped_lock lock(turn);
                order.push_back(i);
                --atOnce;
            },
            Jobs::Order::added);
        jobs.add([&, pause] {
            std::this_thread::sleep_for(pause);
            ++others;
        });
    }
    jobs.run("test");
    EXPECT_EQ(order.size(), 120U);
    EXPECT_TRUE(std::ranges::is_sorted(order));
    EXPECT_EQ(mostAtOnce, 1);
    EXPECT_EQ(others, 120);

    int after = 0;
    jobs.add([] { throw std::runtime_error("no voice"); }, Jobs::Order::added);
    jobs.add([&] { ++after; }, Jobs::Order::added);
    EXPECT_THAT([&] { jobs.run("test"); }, testing::ThrowsMessage<std::runtime_error>("no voice"));
    EXPECT_EQ(after, 0);
}

}  // namespace
}  // namespace vovo::sample
