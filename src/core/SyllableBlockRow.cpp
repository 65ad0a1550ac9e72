#include "core/SyllableBlockRow.h"

#include "stage/Stage.h"
#include "stage/TextField.h"

namespace vovo {
namespace {

/// A full stop keeps close to the syllable before it.
void tuckIn(TextField& stop) {
    stop.setAlign(Align::start);
    stop.setVerticalAlign(Align::start);
    stop.setSize(41);
    stop.setPosition({stop.x() + 16, stop.y() + 32});
}

}  // namespace

std::vector<Clip*> layOutBlocks(Clip& holder, std::span<const Syllable> syllables,
                                const BlockRowStyle& style) {
    holder.removeChildren();
    std::vector<Clip*> blocks;
    for (const Syllable& syllable : syllables) {
        Clip& block = holder.add(holder.stage().make(style.symbol));
        block.setX((block.width() - style.overlap) * static_cast<double>(blocks.size()));
        TextField& hanzi = block.text("chi_txt");
        TextField& pinyin = block.text("chi_eng_txt");
        hanzi.setText(syllable.hanzi);
        pinyin.setText(syllable.pinyin);
        if (syllable.hanzi == "。") tuckIn(hanzi);
        if (style.color) {
            hanzi.setColor(*style.color);
            pinyin.setColor(*style.color);
        }
        blocks.push_back(&block);
    }
    return blocks;
}

void FchangeChiText(std::span<const std::string> items, Clip& holder, const Node& anchor,
                    CaptionRowMode mode, const BlockRowStyle& style) {
    const auto blocks = layOutBlocks(holder, lineSyllables(items), style);
    const double spare = anchor.width() - holder.width();
    double shift = (spare + 200) / 2;
    if (mode == CaptionRowMode::video) {
        shift = blocks.empty() ? 0 : spare / 2 + blocks.back()->width() + 10;
    }
    holder.setX(anchor.x() + shift);
}

void FsetChiBlock(std::string_view word, Clip& holder, const Node& frame) {
    const auto blocks = layOutBlocks(holder, wordSyllables(word), {.overlap = 20});
    if (blocks.empty()) return;
    holder.setX(frame.x() + (frame.width() - holder.width() + blocks.back()->width()) / 2);
}

}  // namespace vovo
