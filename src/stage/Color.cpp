/*
 * Turns the text of a colour into its rgb and alpha. The text is split at its first hyphen: what
 * stands before it is a palette name or hex digits, and what follows is a shade. A shade is mixed
 * channel by channel, except that a dark palette colour has a tone of its own.
 */
#include "stage/Color.h"

#include <array>
#include <charconv>
#include <cmath>

namespace vovo {
namespace {

struct Hue {
    std::string_view name;
    std::uint32_t rgb;
    std::uint32_t lip;
};

constexpr std::array<Hue, 10> palette{{
    {"ink", 0x2B3350, 0x1C2238},
    {"paper", 0xFFF9EE, 0xE8DCC4},
    {"sky", 0xBFE8FA, 0x8FCBE8},
    {"grass", 0x7CC98A, 0x55A868},
    {"coral", 0xFF6F61, 0xD94F42},
    {"sun", 0xFFC83D, 0xDDA018},
    {"blue", 0x3D9BE9, 0x2677BE},
    {"plum", 0x9B7BE8, 0x7757C4},
    {"white", 0xFFFFFF, 0xD5DAE8},
    {"black", 0x000000, 0x000000},
}};

// `share` runs from 0 to 1 and alpha is kept. A channel of 61 mixed 0.8 towards 255 is 216.2,
// which rounds to 216.
Color mixed(Color color, int towards, double share) {
    std::uint32_t rgb = 0;
    for (const int shift : {16, 8, 0}) {
        const double part = std::lerp((color.rgb >> shift) & 0xFF, towards, share);
        rgb |= static_cast<std::uint32_t>(std::lround(part)) << shift;
    }
    return {rgb, color.alpha};
}

std::optional<Color> plainColor(std::string_view text) {
    for (const Hue& hue : palette) {
        if (hue.name == text) return Color{hue.rgb};
    }
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint32_t value = 0;
    const char* const end = text.data() + text.size();
    // Parsing must reach the end, so one bad digit fails the whole text.
    if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
    if (text.size() == 7) return Color{value};
    // The last two digits are the alpha: "#11223380" gives 0x112233 and 0x80.
    return Color{value >> 8, static_cast<std::uint8_t>(value)};
}

}  // namespace

std::optional<Color> parseColor(std::string_view text) {
    const std::string_view base = text.substr(0, text.find('-'));
    const std::string_view shade = text.substr(base.size());
    const auto color = plainColor(base);
    if (!color || shade.empty()) return color;
    if (shade == "-light") return mixed(*color, 255, 0.8);
    if (shade != "-dark") return std::nullopt;
    // Only names match here, so "sky-dark" is 0x8FCBE8, while a hex colour goes 18% towards black.
    for (const Hue& hue : palette) {
        if (hue.name == base) return Color{hue.lip};
    }
    return mixed(*color, 0, 0.18);
}

}  // namespace vovo
