/*
 * Hides parts of sentences behind "●" and cuts a sentence at the brackets around its answer. Plain
 * text is covered through coveredExcept, which goes character by character, not byte by byte. The
 * two functions that cover half draw their positions from drawHalf.
 */
#include "steps/drills/Blanking.h"

#include <fmt/format.h>

#include "platform/Text.h"
#include "steps/common/Shuffle.h"

namespace vovo {
namespace {

constexpr std::string_view cover = "●";

std::string coveredExcept(std::string_view kept, std::string_view text) {
    std::string covered;
    for (const std::string& character : characters(text)) {
        covered += contains(kept, character) ? std::string_view(character) : cover;
    }
    return covered;
}

std::vector<int> drawHalf(std::size_t size, Random& random) {
    // The integer division rounds down: five words give two positions, and a single word gives
    // none and stays readable.
    return drawIndices(static_cast<int>(size / 2), static_cast<int>(size), random);
}

}  // namespace

std::string FchangeBlank(std::string_view text, Random& random) {
    std::vector<std::string> words = split(text, " ");
    // A comma is covered like a letter here: "Wait!" becomes "●●●●!", but "Yes," becomes "●●●●".
    for (const int i : drawHalf(words.size(), random)) words[i] = coveredExcept(".!?", words[i]);
    return fmt::to_string(fmt::join(words, " "));
}

void FchiBlockChangeBlank(std::span<Syllable> syllables, Random& random) {
    for (const int i : drawHalf(syllables.size(), random)) {
        std::string& hanzi = syllables[i].hanzi;
        if (hanzi != "。" && hanzi != "！" && hanzi != "？") hanzi = cover;
    }
}

std::string coverAllWords(std::string_view text) {
    return coveredExcept(" ?!,.", text);
}

std::optional<BracketedAnswer> findAnswer(std::string_view text, char open, char close) {
    const std::size_t first = text.find(open);
    // If `open` is missing, `first` is npos and this search finds nothing either, so the one test
    // below covers both brackets.
    const std::size_t last = text.find(close, first);
    if (last == std::string_view::npos) return std::nullopt;
    return BracketedAnswer{std::string(text.substr(0, first)),
                           std::string(text.substr(first + 1, last - first - 1)),
                           std::string(text.substr(last + 1))};
}

}  // namespace vovo
