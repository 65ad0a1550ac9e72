#include "steps/common/SentenceText.h"

#include "platform/Text.h"
#include "stage/TextField.h"

namespace vovo {
namespace {

constexpr double blockOverlap = 33;

void placeByLines(Node& node, const std::vector<double>& places, int lines) {
    if (lines >= 1 && lines <= std::ssize(places)) node.setY(places[lines - 1]);
}

}  // namespace

std::vector<Syllable> sentenceSyllables(std::string_view text) {
    std::vector<Syllable> syllables = lineSyllables(chineseEntries(text));
    syllables.pop_back();
    return syllables;
}

SentenceText::SentenceText(Clip& clip, SentenceLayout layout)
    : layout(std::move(layout)), texts(clip, this->layout.englishField) {}

void SentenceText::show(std::string_view text, Language language) {
    if (language == Language::chi) {
        FsetChiBlock(sentenceSyllables(layout.lineMarks ? replaced(text, "@", "") : text));
        return;
    }
    clear();
    texts.fields[language]->setText(layout.lineMarks ? replaced(text, "@", "\n")
                                                     : std::string(text));
    FcheckNumLines(language);
}

std::vector<Clip*> SentenceText::FsetChiBlock(std::span<const Syllable> syllables) {
    clear();
    Clip& row = texts.chi_loader_mc;
    auto blocks =
        layOutBlocks(row, syllables, {.overlap = blockOverlap, .color = layout.blockColor});
    const bool twoRows = blocks.size() > layout.firstRowBlocks;
    if (twoRows) {
        const double rowStart = blocks[layout.firstRowBlocks]->x();
        for (Clip* block : std::span(blocks).subspan(layout.firstRowBlocks)) {
            block->setPosition({block->x() - rowStart, block->height()});
        }
    }
    placeByLines(row, layout.rowY, twoRows ? 2 : 1);

    const double width = row.width();
    row.setX(texts.size_mc.x() + (texts.size_mc.width() - width) / 2);
    texts.fitChinese(width);
    return blocks;
}

void SentenceText::clear() {
    for (const Language language : allLanguages) {
        if (TextField* field = texts.fields[language]) field->setText("");
    }
    texts.chi_loader_mc.removeChildren();
}

void SentenceText::FcheckNumLines(Language language) {
    if (TextField* field = texts.fields[language]) {
        placeByLines(*field, layout.lineY[language], field->numLines());
    }
}

}  // namespace vovo
