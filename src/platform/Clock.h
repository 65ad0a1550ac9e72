// Monotonic time, real or virtual.
#pragma once

#include <chrono>

namespace vovo {

/// A length of time, or a moment counted from the clock's start.
using Time = std::chrono::nanoseconds;

constexpr double toSeconds(Time time) {
    return std::chrono::duration<double>(time).count();
}

constexpr Time fromSeconds(double seconds) {
    return std::chrono::round<Time>(std::chrono::duration<double>(seconds));
}

class Clock {
public:
    virtual ~Clock() = default;
    virtual Time now() const = 0;
};

class SteadyClock final : public Clock {
public:
    Time now() const override { return std::chrono::steady_clock::now() - start; }

private:
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

/// Stands still until it is set.
class VirtualClock final : public Clock {
public:
    Time now() const override { return time; }
    void set(Time moment) { time = moment; }

private:
    Time time{};
};

}  // namespace vovo
