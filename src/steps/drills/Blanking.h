// The ways in which the drills hide part of a sentence.
#pragma once

#include <optional>

#include "core/Syllables.h"
#include "platform/Random.h"

namespace vovo {

/// Covers half of the words, rounded down, with one "●" a character. ".", "!" and "?" stay.
std::string FchangeBlank(std::string_view text, Random& random);

/// Covers the hanzi of half of the syllables. Their pinyin stays, as do "。", "！" and "？".
void FchiBlockChangeBlank(std::span<Syllable> syllables, Random& random);

/// Covers every word, and leaves only the punctuation.
std::string coverAllWords(std::string_view text);

/// A sentence cut at the brackets around its answer.
struct BracketedAnswer {
    std::string before;
    std::string answer;
    std::string after;
};

/// Nothing if the text has no such pair.
std::optional<BracketedAnswer> findAnswer(std::string_view text, char open, char close);

}  // namespace vovo
