#include "platform/Parallel.h"

#include <gtest/gtest.h>
#include <sched.h>

#include <mutex>
#include <set>
#include <thread>

namespace vovo {
namespace {

/// The first `count` of the cores that this thread may run on, or all of them if fewer.
cpu_set_t someOfTheAllowedCores(int count) {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    sched_getaffinity(0, sizeof allowed, &allowed);
    cpu_set_t some;
    CPU_ZERO(&some);
    for (int core = 0; core < CPU_SETSIZE && CPU_COUNT(&some) < count; ++core) {
        if (CPU_ISSET(core, &allowed)) CPU_SET(core, &some);
    }
    return some;
}

TEST(Parallel, UsesTheCoresThatTheProcessIsAllowedAndNotAllThatTheMachineHas) {
    // In a fresh copy of this program, as if it had been started under `taskset`, since the
    // count is taken once.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const cpu_set_t two = someOfTheAllowedCores(2);
    const int cores = CPU_COUNT(&two);
    EXPECT_EXIT(
        {
            sched_setaffinity(0, sizeof two, &two);
            std::mutex guard;
            std::set<std::thread::id> threads;
            inParallel(8, [&](int) {
                const std::scoped_lock one(guard);
                threads.insert(std::this_thread::get_id());
            });
            const bool followed =
                usableCores() == cores && parallelParts() == cores && std::ssize(threads) <= cores;
            std::_Exit(followed ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace vovo
