/*
 * Cuts lesson text at each ")" into entries, and each entry at "(" into hanzi and pinyin. Lines
 * and conversations then share one routine that splits marks off and differ only in the table they
 * pass; words and plain hanzi are read without a table.
 */
#include "core/Syllables.h"

#include <array>

#include "platform/Text.h"

namespace vovo {
namespace {

struct Mark {
    std::string_view written;
    std::string_view shown;
};

// A comma or full stop typed in ASCII is shown in its Chinese form.
constexpr std::array<Mark, 7> lineMarks{{
    {"，", "，"},
    {",", "，"},
    {"、", "、"},
    {"！", "！"},
    {"？", "？"},
    {".", "。"},
    {"。", "。"},
}};

constexpr std::array<Mark, 7> conversationMarks{{
    {"，", "，"},
    {",", "，"},
    {"！", "！"},
    {"!", "!"},
    {"？", "？"},
    {"?", "?"},
    {".", " ."},
}};

Syllable syllableOf(std::string_view entry) {
    const auto parts = split(entry, "(");
    return {parts[0], parts.size() > 1 ? parts[1] : ""};
}

// The entry "。我(wǒ" gives "。" and then 我 with its pinyin. A closing "。" alone gives the mark and
// then a wholly empty syllable, so a row may end with an empty block.
std::vector<Syllable> splitOff(std::span<const Mark> marks, std::span<const std::string> entries) {
    std::vector<Syllable> syllables;
    for (const std::string& entry : entries) {
        Syllable syllable = syllableOf(entry);
        if (syllable.hanzi.empty()) syllable.pinyin.clear();
        for (const Mark& mark : marks) {
            const auto around = split(syllable.hanzi, mark.written);
            if (around.size() != 2) continue;
            syllables.push_back({std::string(mark.shown), ""});
            syllable.hanzi = around[1];
            // At most one mark is split off an entry: the first in the table's order that cuts the
            // hanzi in two.
            break;
        }
        syllables.push_back(std::move(syllable));
    }
    return syllables;
}

}  // namespace

std::vector<std::string> chineseEntries(std::string_view text) {
    return split(text, ")");
}

std::vector<Syllable> lineSyllables(std::span<const std::string> entries) {
    return splitOff(lineMarks, entries);
}

std::vector<Syllable> conversationSyllables(std::string_view text) {
    return splitOff(conversationMarks, chineseEntries(text));
}

std::string hanziOnly(std::string_view text) {
    std::string hanzi;
    for (const std::string& entry : chineseEntries(text)) hanzi += syllableOf(entry).hanzi;
    return hanzi;
}

std::vector<Syllable> wordSyllables(std::string_view text) {
    std::vector<Syllable> syllables;
    for (const std::string& entry : chineseEntries(text)) syllables.push_back(syllableOf(entry));
    // The last entry is whatever follows the last ")", empty for a word that ends with one.
    syllables.pop_back();
    return syllables;
}

}  // namespace vovo
