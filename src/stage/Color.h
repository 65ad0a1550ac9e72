// Colours, and the palette that the artwork names them by.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace vovo {

struct Color {
    std::uint32_t rgb = 0;
    std::uint8_t alpha = 255;

    bool operator==(const Color&) const = default;
};

/// "#RRGGBB", "#RRGGBBAA" or a name of the palette, with or without "-dark" or "-light" after it.
std::optional<Color> parseColor(std::string_view text);

}  // namespace vovo
