// Chinese text on the stage: a row of blocks, each a hanzi under its pinyin.
#pragma once

#include "core/Syllables.h"
#include "stage/Clip.h"

namespace vovo {

struct BlockRowStyle {
    /// How far each block reaches into the one before it.
    double overlap = 34;
    std::string_view symbol = "chi_block_cls";
    /// Instead of the artwork's own.
    std::optional<Color> color{};
};

/// Replaces the holder's children by the row, beginning at its origin, and tells the blocks.
std::vector<Clip*> layOutBlocks(Clip& holder, std::span<const Syllable> syllables,
                                const BlockRowStyle& style = {});

enum class CaptionRowMode { video, speakAlong };

/// Lays a caption line out in `holder`, and centres it against `anchor`.
void FchangeChiText(std::span<const std::string> items, Clip& holder, const Node& anchor,
                    CaptionRowMode mode, const BlockRowStyle& style = {});

/// Lays a single word out in `holder`, and centres it against `frame`.
void FsetChiBlock(std::string_view word, Clip& holder, const Node& frame);

}  // namespace vovo
