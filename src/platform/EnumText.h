// Enumerators to and from text, for every enum that has a `textsOf` beside it.
#pragma once

#include <optional>
#include <string_view>

namespace vovo {

/// `textsOf` lists the enumerators' texts in their order.
template <typename Enum>
concept EnumWithTexts = requires(Enum value) {
    textsOf(value);
};

template <EnumWithTexts Enum>
constexpr std::string_view toString(Enum value) {
    return textsOf(value)[static_cast<std::size_t>(value)];
}

template <EnumWithTexts Enum>
constexpr std::optional<Enum> fromString(std::string_view text) {
    const auto texts = textsOf(Enum{});
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (text == texts[i]) return static_cast<Enum>(i);
    }
    return std::nullopt;
}

}  // namespace vovo
