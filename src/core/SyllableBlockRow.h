// Chinese text on the stage: a row of blocks, each a hanzi under its pinyin.
#pragma once

#include <functional>
#include <optional>

#include "core/Syllables.h"
#include "stage/Clip.h"

namespace vovo {

struct BlockRowStyle {
    /// How far each block reaches into the one before it.
    double overlap = 34;
    /// Where the blocks stand in their holder.
    double y = 0;
    std::string_view symbol = "chi_block_cls";
    /// Instead of the artwork's own.
    std::optional<Color> color{};
    /// A full stop moves to the foot of its block, where the caption blocks' hanzi stand.
    bool tuckFullStop = true;
};

/// Replaces the holder's children by the row, beginning at its origin, and tells the blocks.
std::vector<Clip*> layOutBlocks(Clip& holder, std::span<const Syllable> syllables,
                                const BlockRowStyle& style = {});

/// Where a row of blocks may reach, between two x of its holder's parent, and how tall its rows
/// may be there.
struct RowRoom {
    double left;
    double right;
    std::optional<double> height{};
    /// Where further rows go: above the one row, so that its foot stays, or about its middle.
    enum class Growth { up, aboutMiddle } growth = Growth::up;
    /// The holder's scale while its row fits.
    double scale = 1;
};

/// How a row was fitted to its room.
struct RowFit {
    std::size_t rows = 1;
    /// The holder's scale, against the room's.
    double shrink = 1;
};

/// Fits a row of the style's blocks, whose holder has been put where the row would stand in one
/// line, into its room. A row that would have to shrink much breaks into two, as evenly as it can
/// and after a mark where one is near, each centred where the one was; what is still too big
/// shrinks. Only the blocks' places and the holder's scale change, so that it may be fitted again.
RowFit fitRow(Clip& holder, std::span<Clip* const> blocks, const RowRoom& room,
              const BlockRowStyle& style = {});

/// How far its rows reach above the place of the one row that they replace, in its parent's
/// coordinates.
double riseOf(const Clip& holder, const BlockRowStyle& style = {});

/// Puts the blocks back into one row, as `layOutBlocks` lays them.
void lineUp(std::span<Clip* const> blocks, const BlockRowStyle& style = {});

/// The room between two x of the stage, for a row in this holder; and that of a box on the stage.
RowRoom stageRoom(const Clip& holder, double left, double right);
RowRoom stageRoom(const Clip& holder, const Rect& box);

/// Where a row breaks into two: the number of blocks in the first, of `shown` in all.
/// `isMark(i)` tells whether block i is a punctuation mark.
std::size_t rowBreak(std::size_t shown, const std::function<bool(std::size_t)>& isMark);

enum class CaptionRowMode { video, speakAlong };

/// Lays a caption line out in `holder`, centres it against `anchor` and fits it into `room`.
RowFit FchangeChiText(std::span<const std::string> items, Clip& holder, const Node& anchor,
                      CaptionRowMode mode, const RowRoom& room, const BlockRowStyle& style = {});

/// Lays a single word out in `holder`, and centres it against `frame`.
void FsetChiBlock(std::string_view word, Clip& holder, const Node& frame);

}  // namespace vovo
