/*
 * Derives the two file names to try for a word's sound, changing the case of its first letter or
 * of the whole word.
 */
#include "steps/common/WordSoundRule.h"

#include "platform/Text.h"

namespace vovo {
namespace {

std::string withFirstLetter(std::string_view word, std::string (*change)(std::string_view)) {
    if (word.empty()) return {};
    // A letter can take several bytes, so the rest is cut off by the size of the first character,
    // not at 1.
    const std::string first = characters(word).front();
    return change(first).append(word.substr(first.size()));
}

}  // namespace

SoundNames WordSoundRule(std::string_view word) {
    return {withFirstLetter(word, upperCase), withFirstLetter(word, lowerCase)};
}

SoundNames elementaryWordSoundRule(std::string_view word, const std::optional<std::string>& n) {
    if (n && !n->empty()) return {*n, *n};
    return {withFirstLetter(word, upperCase), lowerCase(word)};
}

}  // namespace vovo
