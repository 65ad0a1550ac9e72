// Chinese lesson text, in which each hanzi is followed by its pinyin in parentheses.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vovo {

/// A punctuation mark is a syllable without pinyin.
struct Syllable {
    std::string hanzi;
    std::string pinyin;

    bool operator==(const Syllable&) const = default;
};

/// The text cut at every ")": "我(wǒ)好(hǎo)。" gives "我(wǒ", "好(hǎo" and "。".
std::vector<std::string> chineseEntries(std::string_view text);

/// A line's syllables. A mark that stands before a hanzi gets a syllable of its own.
std::vector<Syllable> lineSyllables(std::span<const std::string> entries);

/// The same for a line of a conversation, which knows other marks.
std::vector<Syllable> conversationSyllables(std::string_view text);

/// The text without its pinyin.
std::string hanziOnly(std::string_view text);

/// A word's syllables: marks are not split off, and what follows the last ")" is dropped.
std::vector<Syllable> wordSyllables(std::string_view text);

}  // namespace vovo
