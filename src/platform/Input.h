// What the pointer, the keys and the input method report.
#pragma once

#include <optional>
#include <string>

#include "platform/Geometry.h"

namespace vovo {

/// Key codes. A letter's code is that of its capital.
namespace key {
inline constexpr int backspace = 8;
inline constexpr int tab = 9;
inline constexpr int enter = 13;
inline constexpr int end = 35;
inline constexpr int home = 36;
inline constexpr int left = 37;
inline constexpr int up = 38;
inline constexpr int right = 39;
inline constexpr int down = 40;
inline constexpr int forwardDelete = 46;
inline constexpr int menu = 16777234;

constexpr int digit(int n) {
    return 48 + n;
}

constexpr std::optional<int> digitOf(int code) {
    if (code < digit(0) || code > digit(9)) return std::nullopt;
    return code - digit(0);
}

constexpr bool isBack(int code) {
    return code == menu || code == backspace;
}
}  // namespace key

/// A touch is reported as the mouse.
struct PointerInput {
    enum class Action { press, move, release, leave, wheel };

    Action action;
    Point at;
    /// For the wheel: how many notches it turned away from the user.
    double notches = 0;
};

struct TextInput {
    std::string committed;
    /// What the input method is still putting together. It replaces the earlier composition.
    std::string composing;
};

/// How the input method and the on-screen keyboard should behave for a field.
struct Keyboard {
    enum class Kind { anyText, latin, number, email, url };
    enum class ReturnKey { standard, done, go, next, search };

    Kind kind = Kind::anyText;
    ReturnKey returnKey = ReturnKey::standard;
    bool secret = false;

    bool operator==(const Keyboard&) const = default;
};

}  // namespace vovo
