// The course levels.
#pragma once

#include <compare>
#include <string>

namespace vovo {

/// "1" to "4" are the kindergarten levels and "STEP5" to "STEP10" the elementary ones. "5" and "6"
/// occur only in the collection, and "0" means that none is chosen yet.
struct Level {
    int number = 0;
    bool elementary = false;

    static constexpr Level step(int number) { return {number, true}; }
    // clang-tidy 14 takes the zero that a defaulted <=> is compared with for a null pointer.
    auto operator<=>(const Level&) const = default;  // NOLINT(modernize-use-nullptr)

    bool isSingAndDance() const { return *this == Level{1}; }
    /// The number of its content folder, which two elementary levels share.
    int folder() const { return elementary ? (number - 3) / 2 : number; }
};

inline std::string toString(Level level) {
    return (level.elementary ? "STEP" : "") + std::to_string(level.number);
}

}  // namespace vovo
