// Small operations on UTF-8 text, and the decoding of bytes into it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vovo {

enum class TextDecoding { unicode, systemCodePage };

/// Bytes with a byte-order mark, and bytes that are valid UTF-8, read the same in both modes.
std::string decodeText(std::string_view bytes, TextDecoding mode);

/// Every piece between separators, empty ones included; there is always at least one.
std::vector<std::string> split(std::string_view text, std::string_view separator);
std::string replaced(std::string_view text, std::string_view what, std::string_view with);
std::string trimmed(std::string_view text);
std::string lowerCase(std::string_view text);
std::string upperCase(std::string_view text);

/// The text's characters, one string each.
std::vector<std::string> characters(std::string_view text);

inline bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

/// The decimal integer that the whole text is, white space aside.
std::optional<int> toInt(std::string_view text);

}  // namespace vovo
