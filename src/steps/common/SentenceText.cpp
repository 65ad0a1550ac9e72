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
    : layout(std::move(layout)),
      fields{.eng = &clip.text(this->layout.englishField),
             .kor = &clip.text("kor_txt"),
             .vie = &clip.text("vie_txt")},
      chi_loader_mc(clip.clip("chi_loader_mc")),
      size_mc(clip.child("size_mc")),
      chinese(*size_mc.parent()),
      usualScale(chinese.pose().scaleX) {}

void SentenceText::show(std::string_view text, Language language) {
    if (language == Language::chi) {
        FsetChiBlock(sentenceSyllables(layout.lineMarks ? replaced(text, "@", "") : text));
        return;
    }
    clear();
    fields[language]->setText(layout.lineMarks ? replaced(text, "@", "\n") : std::string(text));
    FcheckNumLines(language);
}

std::vector<Clip*> SentenceText::FsetChiBlock(std::span<const Syllable> syllables) {
    clear();
    auto blocks = layOutBlocks(chi_loader_mc, syllables,
                               {.overlap = blockOverlap, .color = layout.blockColor});
    const bool twoRows = blocks.size() > layout.firstRowBlocks;
    if (twoRows) {
        const double rowStart = blocks[layout.firstRowBlocks]->x();
        for (Clip* block : std::span(blocks).subspan(layout.firstRowBlocks)) {
            block->setPosition({block->x() - rowStart, block->height()});
        }
    }
    placeByLines(chi_loader_mc, layout.rowY, twoRows ? 2 : 1);

    const double width = chi_loader_mc.width();
    chi_loader_mc.setX(size_mc.x() + (size_mc.width() - width) / 2);
    chinese.setScale(usualScale * size_mc.width() / std::max(size_mc.width(), width));
    return blocks;
}

void SentenceText::clear() {
    for (const Language language : allLanguages) {
        if (fields[language]) fields[language]->setText("");
    }
    chi_loader_mc.removeChildren();
}

void SentenceText::FcheckNumLines(Language language) {
    if (TextField* field = fields[language]) {
        placeByLines(*field, layout.lineY[language], field->numLines());
    }
}

}  // namespace vovo
