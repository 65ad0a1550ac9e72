#include "steps/common/SentenceText.h"

#include "platform/Text.h"
#include "stage/TextField.h"

namespace vovo {
namespace {

constexpr double blockOverlap = 33;
/// Two rows may reach into the panel around the place of one, by this much of its height.
constexpr double rowsHeight = 1.4;

void placeByLines(Node& node, const std::vector<double>& places, int lines) {
    if (lines >= 1 && lines <= std::ssize(places)) node.setY(places[lines - 1]);
}

}  // namespace

std::vector<Syllable> sentenceSyllables(std::string_view text) {
    std::vector<Syllable> syllables = lineSyllables(chineseEntries(text));
    syllables.pop_back();
    return syllables;
}

SentenceText::SentenceText(Clip& clip, SentenceLayout layout, const Node& panel)
    : layout(std::move(layout)), texts(clip, this->layout.englishField), panel(panel) {}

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
    const BlockRowStyle style{.overlap = blockOverlap, .color = layout.blockColor};
    auto blocks = layOutBlocks(row, syllables, style);
    if (!layout.firstRowBlocks) {
        texts.fitChinese(0);
        const Rect box = texts.size_mc.bounds();
        row.setX(box.x + (box.width - row.width()) / 2);
        fitRow(row, blocks,
               {.left = box.x,
                .right = box.right(),
                .height = box.height * rowsHeight,
                .growth = RowRoom::Growth::aboutMiddle},
               style);
        return blocks;
    }
    const std::size_t firstRow = *layout.firstRowBlocks;
    const bool twoRows = blocks.size() > firstRow;
    if (twoRows) {
        const double rowStart = blocks[firstRow]->x();
        for (Clip* block : std::span(blocks).subspan(firstRow)) {
            block->setPosition({block->x() - rowStart, block->height()});
        }
    }
    placeByLines(row, layout.rowY, twoRows ? 2 : 1);

    const double width = row.width();
    const double shift = blocks.empty() ? 0 : layout.rowShift * blocks.front()->width();
    row.setX(texts.size_mc.x() + (texts.size_mc.width() - width) / 2 + shift);
    texts.fitChinese(width + 2 * shift);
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
        keepInside(*field);
    }
}

// The places by lines were made for the lines of a usual sentence: one of more lines, or one that
// had to shrink, may reach out of its panel from them.
void SentenceText::keepInside(TextField& field) const {
    const auto fromStage = field.parent()->toStage().inverted();
    if (!fromStage || field.text().empty()) return;
    const Rect room = fromStage->map(panel.stageBounds());
    const Rect text = field.toParent().map(field.textBounds());
    // Lines that reach into the margin but stay in the panel keep the place that their count gives.
    if (text.y >= room.y && text.bottom() <= room.bottom()) return;
    const double middle = room.y + room.height / 2;
    field.setY(field.y() + middle - (text.y + text.height / 2));
}

}  // namespace vovo
