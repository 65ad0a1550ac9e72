// Random numbers that one seed repeats exactly, with any standard library.
#pragma once

#include <cstdint>
#include <random>

namespace vovo {

class Random {
public:
    explicit Random(std::uint32_t seed) : engine(seed) {}

    /// From 0 up to, but not including, 1.
    double fraction() { return static_cast<double>(engine()) / 0x1p32; }

    /// From 0 to `count` - 1, each as likely.
    int below(int count) { return static_cast<int>(fraction() * count); }

private:
    std::mt19937 engine;
};

}  // namespace vovo
