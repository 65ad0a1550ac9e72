// How much slower than the release build this build runs. A test that a reply comes at once holds
// it to a bound of wall time, which the sanitizers' builds stretch by about this much; the faults
// such a test is for cost tens of seconds, far beyond even the stretched bound.
#pragma once

#include <chrono>

namespace vovo {

#if defined(__SANITIZE_THREAD__)
inline constexpr int buildSlowdown = 10;
#elif defined(__SANITIZE_ADDRESS__)
inline constexpr int buildSlowdown = 3;
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
inline constexpr int buildSlowdown = 10;
#elif __has_feature(address_sanitizer)
inline constexpr int buildSlowdown = 3;
#else
inline constexpr int buildSlowdown = 1;
#endif
#else
inline constexpr int buildSlowdown = 1;
#endif

/// `bound` in the release build, and as much longer as this build is slower.
constexpr std::chrono::milliseconds inThisBuild(std::chrono::milliseconds bound) {
    return bound * buildSlowdown;
}

}  // namespace vovo
