/*
 * Lays syllables out as a row of blocks in a holder clip, and fits such a row into a room by
 * shifting it, shrinking it or breaking it in two. The blocks are made first, then the holder is
 * placed, and only then is the row fitted, because the fit takes the row's wanted place from where
 * the holder stands. All results live in the clips themselves: the blocks' positions and the
 * holder's scale. A fit first puts both back to the plain single row, so an earlier fit leaves no
 * trace in the next.
 */
#include "core/SyllableBlockRow.h"

#include <algorithm>
#include <limits>

#include "stage/Stage.h"
#include "stage/TextField.h"

namespace vovo {
namespace {

/// Less than this, and a row may read better in two: if they are clearly bigger.
constexpr double slightShrink = 0.85;
// A factor on the one row's shrink: if that is 0.6, two rows must reach more than 0.69 to be
// chosen.
constexpr double clearlyBigger = 1.15;

/// A block shows its texts in either look, the usual or that of a repeat.
std::string_view textOf(const Clip& block, std::string_view usual, std::string_view repeat) {
    const auto* field = block.find<TextField>(usual);
    if (!field) field = block.find<TextField>(repeat);
    return field ? std::string_view(field->text()) : std::string_view();
}

bool isEmpty(const Clip& block) {
    return textOf(block, "chi_txt", "chi_txt2").empty() &&
           textOf(block, "chi_eng_txt", "chi_eng_txt2").empty();
}

// Any hanzi without pinyin counts, not only punctuation.
bool isMark(const Clip& block) {
    return !textOf(block, "chi_txt", "chi_txt2").empty() &&
           textOf(block, "chi_eng_txt", "chi_eng_txt2").empty();
}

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
        // Blocks 100 wide with an overlap of 34 stand at 0, 66, 132 and so on.
        block.setPosition(
            {(block.width() - style.overlap) * static_cast<double>(blocks.size()), style.y});
        TextField& hanzi = block.text("chi_txt");
        TextField& pinyin = block.text("chi_eng_txt");
        hanzi.setText(syllable.hanzi);
        pinyin.setText(syllable.pinyin);
        if (syllable.hanzi == "。" && style.tuckFullStop) tuckIn(hanzi);
        if (style.color) {
            hanzi.setColor(*style.color);
            pinyin.setColor(*style.color);
        }
        blocks.push_back(&block);
    }
    return blocks;
}

// Tries every break that leaves both rows filled and scores it by its longer row, less 2.5 if the
// first row ends with a mark. Of 7 blocks without marks, 3+4 and 4+3 both score 4, and 4+3 wins.
// With a mark as the fifth block, 5+2 scores 5 - 2.5 = 2.5 and wins instead.
std::size_t rowBreak(std::size_t shown, const std::function<bool(std::size_t)>& isMark) {
    // Stands only if the loop finds no break, as with fewer than two blocks or when each candidate
    // row would begin with a mark.
    std::size_t best = (shown + 1) / 2;
    double bestScore = std::numeric_limits<double>::max();
    for (std::size_t first = 1; first < shown; ++first) {
        // A mark ends the words before it, so it never begins a row; a row that ends with one
        // may be a little longer.
        if (isMark(first)) continue;
        const double widest = static_cast<double>(std::max(first, shown - first));
        const double score = widest - (isMark(first - 1) ? 2.5 : 0);
        // Of two as good, the longer first row.
        if (score <= bestScore) {
            best = first;
            bestScore = score;
        }
    }
    return best;
}

void lineUp(std::span<Clip* const> blocks, const BlockRowStyle& style) {
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        blocks[i]->setPosition(
            {(blocks[i]->width() - style.overlap) * static_cast<double>(i), style.y});
    }
}

// The holder must already have a parent. If the parent's transform cannot be inverted, as at scale
// zero, the stage's numbers are returned unconverted.
RowRoom stageRoom(const Clip& holder, double left, double right) {
    const auto fromStage = holder.parent()->toStage().inverted();
    if (!fromStage) return {left, right};
    return {fromStage->map(Point{left, 0}).x, fromStage->map(Point{right, 0}).x};
}

RowRoom stageRoom(const Clip& holder, const Rect& box) {
    RowRoom room = stageRoom(holder, box.x, box.right());
    // Without an inverse the height stays unset, and then only the width limits the row.
    if (const auto fromStage = holder.parent()->toStage().inverted()) {
        room.height = fromStage->map(box).height;
    }
    return room;
}

// The room is given in the parent's coordinates, the blocks' places in the holder's, so the work
// passes from one to the other and back. The first block's size stands for all of them: the blocks
// must come from one symbol.
RowFit fitRow(Clip& holder, std::span<Clip* const> blocks, const RowRoom& room,
              const BlockRowStyle& style) {
    holder.setScale(room.scale);
    if (blocks.empty()) return {};
    // Takes back the two rows of an earlier fit before anything is measured.
    lineUp(blocks, style);
    const double blockWidth = blocks.front()->width();
    // What a block draws reaches a little above its place.
    const Rect blockBox = blocks.front()->localBounds();
    const double blockHeight = blockBox.height;
    const double step = blockWidth - style.overlap;
    // Needs a count of at least 1, as `count - 1` is unsigned. Five blocks 100 wide with an
    // overlap of 34 take 66 * 4 + 100 = 364.
    const auto widthOf = [&](std::size_t count) {
        return step * static_cast<double>(count - 1) + blockWidth;
    };
    const auto shownBlock = [](const Clip* block) { return !isEmpty(*block); };
    const auto first = std::ranges::find_if(blocks, shownBlock);
    if (first == blocks.end()) return {};
    // From the first block with text to the last; `base()` of the reverse iterator is one past
    // that last block. Empty blocks in between still count.
    const std::span shown(first, std::find_if(blocks.rbegin(), blocks.rend(), shownBlock).base());

    // Where the one row stands, in the parent's coordinates.
    const Transform usual = holder.toParent();
    const double middle =
        usual.map(Point{(shown.front()->x() + shown.back()->x() + blockWidth) / 2, 0}).x;
    const double top = usual.map(Point{0, style.y + blockBox.y}).y;
    const double height = usual.map(Point{0, style.y + blockBox.bottom()}).y - top;

    // How much the rows have to shrink, when the first holds so many blocks.
    const double roomWidth = room.right - room.left;
    const auto shrinkWith = [&](std::size_t firstRow) {
        const double rows = firstRow < shown.size() ? 2 : 1;
        const double widest = widthOf(std::max(firstRow, shown.size() - firstRow));
        double shrink = std::min(1.0, roomWidth / (widest * room.scale));
        // `height` was measured with the room's scale already applied, so unlike the width it is
        // not multiplied by it again.
        if (room.height) shrink = std::min(shrink, *room.height / (rows * height));
        return shrink;
    };
    RowFit fit{.shrink = shrinkWith(shown.size())};
    std::size_t firstRow = shown.size();
    // Ten blocks 100 wide with an overlap of 34 take 694; in a room of 500 at scale 1 they shrink
    // to 0.72. Two rows of five take 364 and need no shrinking, and 1 is more than 0.72 * 1.15 =
    // 0.83, so the row breaks. If the room's height held two rows to 0.8, it would stay one.
    if (fit.shrink < slightShrink && shown.size() > 1) {
        const std::size_t broken =
            rowBreak(shown.size(), [&](std::size_t i) { return isMark(*shown[i]); });
        if (const double shrink = shrinkWith(broken); shrink > fit.shrink * clearlyBigger) {
            fit = {.rows = 2, .shrink = shrink};
            firstRow = broken;
        }
    }
    const double widest = widthOf(std::max(firstRow, shown.size() - firstRow));
    const double half = widest * room.scale * fit.shrink / 2;
    // The inner `max` keeps the upper bound from falling below the lower one, which `std::clamp`
    // forbids, when the row fills the room and rounding tips the difference.
    const double centre =
        std::clamp(middle, room.left + half, std::max(room.left + half, room.right - half));
    if (fit.rows == 1 && fit.shrink == 1 && centre == middle) return fit;

    // The new scale has to be set before the inverse is taken, because the blocks' places are
    // worked out under it.
    holder.setScale(room.scale * fit.shrink);
    const auto local = holder.toParent().inverted();
    if (!local) return fit;
    const double rows = static_cast<double>(fit.rows) * height * fit.shrink;
    // With top 10, height 50 and two rows at 0.8, the rows take 80: growing up they begin at -20
    // and still end at 60, about the middle they begin at -5.
    const double rowsTop =
        room.growth == RowRoom::Growth::up ? top + height - rows : top + (height - rows) / 2;
    const Point start = local->map(Point{centre, rowsTop});
    const auto leading = static_cast<std::size_t>(first - blocks.begin());
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        // Empty blocks at either end go along with the row beside them.
        const std::size_t at = std::clamp(i, leading, leading + shown.size() - 1) - leading;
        const bool second = at >= firstRow;
        const std::size_t count = second ? shown.size() - firstRow : firstRow;
        // Counted from the row's first shown block, so an empty block before it gets -1 and stands
        // one step to the left.
        const double place = static_cast<double>(i) - static_cast<double>(leading) -
                             static_cast<double>(second ? firstRow : 0);
        // Taking off `blockBox.y` brings the top of what the block draws, not its origin, to the
        // row's top.
        blocks[i]->setPosition({start.x - widthOf(count) / 2 + step * place,
                                start.y - blockBox.y + (second ? blockHeight : 0)});
    }
    return fit;
}

// Reads the blocks' present places, so it is meant for after a fit. A highest block 40 above the
// style's y, in a holder at 0.8, gives 32; with none above, it gives 0.
double riseOf(const Clip& holder, const BlockRowStyle& style) {
    double top = style.y;
    for (const Node* block : holder.children()) top = std::min(top, block->y());
    return (style.y - top) * holder.pose().scaleY;
}

RowFit FchangeChiText(std::span<const std::string> items, Clip& holder, const Node& anchor,
                      CaptionRowMode mode, const RowRoom& room, const BlockRowStyle& style) {
    // An earlier fit may have left the holder shrunk, and its width is measured below.
    holder.setScale(room.scale);
    const auto blocks = layOutBlocks(holder, lineSyllables(items), style);
    const double spare = anchor.width() - holder.width();
    double shift = (spare + 200) / 2;
    if (mode == CaptionRowMode::video) {
        // An empty line has no last block to measure. With an anchor of 800, a holder of 364 and a
        // last block of 100, the shift is 218 + 110 = 328; the other mode gives (436 + 200) / 2 =
        // 318.
        shift = blocks.empty() ? 0 : spare / 2 + blocks.back()->width() + 10;
    }
    holder.setX(anchor.x() + shift);
    return fitRow(holder, blocks, room, style);
}

void FsetChiBlock(std::string_view word, Clip& holder, const Node& frame) {
    const auto blocks = layOutBlocks(holder, wordSyllables(word), {.overlap = 20});
    // An empty word leaves the holder where it was.
    if (blocks.empty()) return;
    holder.setX(frame.x() + (frame.width() - holder.width() + blocks.back()->width()) / 2);
}

}  // namespace vovo
