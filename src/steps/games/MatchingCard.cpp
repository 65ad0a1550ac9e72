#include "steps/games/MatchingCard.h"

#include <algorithm>
#include <cmath>

#include "core/SyllableBlockRow.h"
#include "stage/TextField.h"

namespace vovo {
namespace {

constexpr int faceUpFrame = 1;
constexpr int faceDownFrame = 2;

/// A deal is three stretches of this length: turning, gathering and spreading.
constexpr int stretchFrames = 7;

constexpr double largestRowScale = 0.7;

/// How far the stretch that begins on frame `first` has come, eased at both ends.
double progress(int frame, int first) {
    const double share = std::clamp(double(frame - first) / stretchFrames, 0.0, 1.0);
    return share * share * (3 - 2 * share);
}

Point between(Point from, Point to, double share) {
    return {std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)};
}

}  // namespace

MatchingCard::MatchingCard(Clip& clip)
    : clip(clip),
      mc(clip.clip("mc")),
      paired_mc(clip.clip("mc.paired_mc")),
      firstPlace(clip.position()) {
    layOut();
}

void MatchingCard::layOut() {
    land();
    clip.setPosition(firstPlace);
    clip.gotoAndStop(faceDownFrame);
    mc.gotoAndStop("back");
    paired_mc.gotoAndStop(1);
}

bool MatchingCard::isFaceUp() const {
    return clip.currentFrame() == faceUpFrame;
}

void MatchingCard::turnUp() {
    land();
    clip.gotoAndStop(faceUpFrame);
    mc.gotoAndPlay("up");
}

void MatchingCard::turnDown() {
    clip.gotoAndStop(faceDownFrame);
    mc.gotoAndPlay("down");
}

void MatchingCard::markPaired() {
    paired_mc.gotoAndPlay(2);
}

void MatchingCard::showDeal(Point from, Point pile) {
    const auto draw = [this, from, pile](int frame) {
        const Point gathered = between(from, pile, progress(frame, stretchFrames));
        const Point at = between(gathered, clip.position(), progress(frame, 2 * stretchFrames));
        // The face moves inside the card, which stands scaled on the table.
        const Pose& card = clip.pose();
        mc.setPosition({(at.x - card.x) / card.scaleX, (at.y - card.y) / card.scaleY});
    };
    draw(0);
    dealing = clip.onEnterFrame(
        [this, draw, frame = 0]() mutable { ++frame < 3 * stretchFrames ? draw(frame) : land(); });
}

void MatchingCard::land() {
    dealing.cancel();
    mc.setPosition({});
}

void MatchingCard::FsetText(const std::string& text, Language language) {
    TextField& eng_txt = mc.text("eng_txt");
    Clip& chi_loader_mc = mc.clip("chi_loader_mc");
    // Chinese that comes without pinyin makes no blocks, and is written plainly.
    const auto syllables = wordSyllables(language == Language::chi ? text : "");
    eng_txt.setText(language != Language::vie && syllables.empty() ? text : "");
    mc.text("vie_txt").setText(language == Language::vie ? text : "");

    const BlockRowStyle style{.overlap = 40, .symbol = "chi_block_cls_card"};
    chi_loader_mc.setScale(largestRowScale);
    const auto blocks = layOutBlocks(chi_loader_mc, syllables, style);
    if (syllables.empty()) return;
    const Rect row = chi_loader_mc.localBounds();
    const Rect card = mc.child("size_mc").bounds();
    const Rect words = eng_txt.bounds();
    const Point middle = card.center();
    chi_loader_mc.setPosition(
        {middle.x - row.center().x * largestRowScale, middle.y - row.center().y * largestRowScale});
    // A long word takes two rows on its card before it shrinks much.
    fitRow(chi_loader_mc, blocks,
           {.left = words.x,
            .right = words.right(),
            .height = card.height,
            .growth = RowRoom::Growth::aboutMiddle,
            .scale = largestRowScale},
           style);
}

}  // namespace vovo
