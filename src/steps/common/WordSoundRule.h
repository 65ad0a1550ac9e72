// The names under which a word's sound is asked for: the first, and the one of the retry.
#pragma once

#include <array>
#include <optional>
#include <string>

namespace vovo {

using SoundNames = std::array<std::string, 2>;

/// The English word with a capital, then with a small first letter, whatever the language.
SoundNames WordSoundRule(std::string_view word);

/// The name that the data gives, twice; without one, the word with a capital, then all in small.
SoundNames elementaryWordSoundRule(std::string_view word, const std::optional<std::string>& n);

}  // namespace vovo
