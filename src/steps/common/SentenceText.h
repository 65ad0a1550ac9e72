// A sentence in one of the four languages, as the template `sentence_text` shows it.
#pragma once

#include "core/SyllableBlockRow.h"
#include "movie/Language.h"
#include "steps/common/LanguageTexts.h"

namespace vovo {

/// Where a step's text stands, so that it keeps to the middle of its panel.
struct SentenceLayout {
    /// A field's y with one line, with two, and so on. A count without an entry leaves it be.
    PerLanguage<std::vector<double>> lineY{};
    /// The same for the Chinese rows, of which there are at most two.
    std::vector<double> rowY{};
    /// Where a long row breaks, if the step has a place of its own for it; without, it breaks
    /// where it reads best, and the rows stand about the middle of the one row's place.
    std::optional<std::size_t> firstRowBlocks = 24;
    /// How far right of the middle the row stands, in blocks: a full stop at its end, which
    /// keeps to the left of its block, leaves room on its right.
    double rowShift = 0;
    /// "@" breaks the line. Chinese, whose rows go by their blocks, only leaves it out.
    bool lineMarks = false;
    std::optional<Color> blockColor{};
    std::string_view englishField = "txt";
};

/// A mark before a hanzi gets a syllable of its own; of what follows the last ")" only a mark
/// stays.
std::vector<Syllable> sentenceSyllables(std::string_view text);

class SentenceText {
public:
    /// Its text keeps inside `panel`, what it stands on, whatever its number of lines.
    SentenceText(Clip& split_loader_mc, SentenceLayout layout, const Node& panel);

    /// Each replaces whatever was showing, in any language.
    void show(std::string_view text, Language language);
    /// Tells the blocks. A row that would not fit is scaled down.
    std::vector<Clip*> FsetChiBlock(std::span<const Syllable> syllables);
    void clear();

    /// Places the field by its lines again, after its size was changed.
    void FcheckNumLines(Language language);

private:
    void keepInside(TextField& field) const;

    SentenceLayout layout;
    LanguageTexts texts;
    const Node& panel;
};

}  // namespace vovo
