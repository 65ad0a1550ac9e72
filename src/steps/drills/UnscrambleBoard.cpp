/*
 * Cuts a sentence into pieces, lays them out on shuffled tiles and lets the learner drag them onto
 * the answer box in order. Fquestion resets the board, FbtnDown starts a drag, and FbtnUp either
 * sends the tile home or takes it and shows the sentence so far. nowIdx is the index of the piece
 * expected next, and once it reaches the number of pieces the board reports a right answer.
 */
#include "steps/drills/UnscrambleBoard.h"

#include <map>

#include "platform/Diagnostics.h"
#include "stage/Stage.h"
#include "steps/common/Shuffle.h"
#include "steps/drills/ExamText.h"

namespace vovo {
namespace {

constexpr int tileCount = 12;

SentenceLayout sentenceArea() {
    const std::vector lines{95.45, 73.45, 57.45};
    return {.lineY = {.eng = lines, .kor = lines, .vie = lines},
            .rowY = {118.55, 86.55},
            .firstRowBlocks = 26,
            .rowShift = 0.25};
}

std::string_view spaceOf(Language language) {
    return language == Language::chi ? "" : " ";
}

void label(Clip& tile, std::string_view piece, Language language) {
    TextField& field = showExamText(tile, piece, language);
    if (language == Language::chi) return;
    const double oneLineY = language == Language::vie ? 13 : 10.85;
    field.setY(field.numLines() == 1 ? oneLineY : -0.15);
}

}  // namespace

UnscrambleBoard::UnscrambleBoard(Clip& step)
    : stage(step.stage()),
      text(step.clip("motion_set_mc.text_mc.split_loader_mc"), sentenceArea(),
           step.child("motion_set_mc.band_mc")),
      box_mc(step.clip("box_mc")),
      drag_txt_mc(box_mc.child("drag_txt_mc")),
      exam_set_mc(step.clip("exam_set_mc")),
      click_snd(step.clip("click_snd")) {
    // The layout places are read before any question moves a tile. FsetExam starts from them each
    // time, so the centring of one question does not add to that of the next.
    for (int k = 1; k <= tileCount; ++k) {
        Clip& tile = exam_set_mc.clip(fmt::format("exam_box_mc.btn_{}", k));
        tiles.push_back({tile, tile.position()});
    }
    withdraw();
}

void UnscrambleBoard::Fquestion(std::string_view sentence, std::string_view /*choices*/,
                                Language newLanguage) {
    withdraw();
    language = newLanguage;
    nowIdx = 0;
    cutIntoPieces(sentence);
    drag_txt_mc.show();
    FsetExam();
}

void UnscrambleBoard::withdraw() {
    presses = {};
    // A set dragEnd means that a tile is on the pointer. Taking it out here also keeps a later
    // release from reaching FbtnUp after the question is gone.
    if (std::exchange(dragEnd, {})) stage.pointer.stopDrag();
    for (const Tile& tile : tiles) tile.clip.hide();
    drag_txt_mc.hide();
    text.clear();
}

void UnscrambleBoard::cutIntoPieces(std::string_view sentence) {
    pieces = split(sentence, "/");
    if (pieces.size() <= tileCount) return;
    diagnose("week data: more than {} pieces in \"{}\"", tileCount, sentence);
    // Fourteen pieces leave two spares, which join the twelfth, so the last tile carries three
    // pieces and the sentence stays whole.
    for (const std::string& spare : std::span(pieces).subspan(tileCount)) {
        pieces[tileCount - 1].append(spaceOf(language)).append(spare);
    }
    pieces.resize(tileCount);
}

void UnscrambleBoard::FsetExam() {
    // The artwork numbers a row's tiles from its middle outwards, which leaves an even number of
    // them half a place to the left: each row is centred on what it holds.
    std::map<double, std::pair<double, double>> rows;
    for (int piece = 0; piece < std::ssize(pieces); ++piece) {
        const Point place = tiles[piece].layoutPlace;
        const auto [row, fresh] = rows.try_emplace(place.y, place.x, place.x);
        // A row keeps its leftmost and rightmost x. Tiles at 0, -100, 100 and -200 give -200 and
        // 100, so the middle is -50 and they move to 50, -50, 150 and -150.
        row->second = {std::min(row->second.first, place.x), std::max(row->second.second, place.x)};
    }
    std::vector<Node*> btnBoxAry;
    for (int piece = 0; piece < std::ssize(pieces); ++piece) {
        Clip& tile = tiles[piece].clip;
        Point place = tiles[piece].layoutPlace;
        const auto [left, right] = rows[place.y];
        place.x -= (left + right) / 2;
        tile.setPosition(place);
        tile.show();
        label(tile, pieces[piece], language);
        presses += tile.onPress([this, piece] { FbtnDown(piece); });
        btnBoxAry.push_back(&tile);
    }
    // The tiles in use are handed over once they all have their centred places, so the shuffle
    // deals out the places of this question alone.
    FshuffleExamBoxPosition(btnBoxAry, stage.random);
    exam_set_mc.gotoAndPlay(1);
}

void UnscrambleBoard::FbtnDown(int piece) {
    // A press without a release before it must not make the tile's place in mid-air its home.
    if (dragEnd) return;
    Clip& tile = tiles[piece].clip;
    tile.raise();
    stage.pointer.startDrag(tile);
    dragEnd = stage.pointer.released.connect(
        [this, piece, home = tile.position()] { FbtnUp(piece, home); });
}

void UnscrambleBoard::FbtnUp(int piece, Point home) {
    dragEnd.cancel();
    stage.pointer.stopDrag();
    Clip& tile = tiles[piece].clip;
    // Order is checked by index, not by text. A tile dropped too early or beside the box goes back
    // to where it was pressed.
    if (piece != nowIdx || !tile.overlaps(box_mc)) return tile.setPosition(home);

    ++nowIdx;
    click_snd.gotoAndPlay(2);
    drag_txt_mc.hide();
    tile.hide();
    FsetNextText();
    if (nowIdx == std::ssize(pieces)) answered(true);
}

void UnscrambleBoard::FsetNextText() {
    std::string placed;
    for (const std::string& piece : std::span(pieces).first(nowIdx)) {
        placed.append(piece).append(spaceOf(language));
    }
    text.show(placed, language);
}

}  // namespace vovo
