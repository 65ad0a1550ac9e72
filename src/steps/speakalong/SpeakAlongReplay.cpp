/*
 * Gives a sentence of the movie a second play. In the first, each cue point adds the frame on
 * which a word began to captionArray; the repeat event then measures the sentence, rewinds the
 * movie and opens the speak box. The frame handler in ticking waits for the ready cue, then
 * colours words until the measured length is reached, and FnextSen clears up and lets the movie go
 * on. The speak box being visible is the only record of a replay in progress, so showing or hiding
 * it also decides whether cue and repeat events count.
 */
#include "steps/speakalong/SpeakAlongReplay.h"

#include <algorithm>

#include "core/SyllableBlockRow.h"
#include "steps/common/CaptionOverlay.h"

namespace vovo {
namespace {

constexpr int defaultFontSize = 76;
constexpr int smallestOneLine = 44;
constexpr int smallestFontSize = 24;
constexpr double speakBoxMargin = 20;
constexpr Color overClr{0x1A66CD};
/// The Chinese row in the speak box.
constexpr double replayScale = 0.8;

}  // namespace

// The cues must ascend. With cues 0, 5 and 12, frame 3 has reached one cue, but that is 0, so the
// answer is 0; frame 5 gives 2 and frame 12 gives 3.
std::size_t wordsSpoken(std::span<const int> cues, int frameNum) {
    const auto reached = std::ranges::upper_bound(cues, frameNum) - cues.begin();
    return reached > 0 && cues[reached - 1] > 0 ? reached : 0;
}

SpeakAlongReplay::SpeakAlongReplay(LessonMovie& movie, Clip& step, ReadyCue& e_mc, Start start,
                                   const Layout& layout)
    : movie(movie),
      captions(*movie.captions),
      parts(*movie.speakAlong),
      nowLan(movie.nowLan()),
      e_mc(e_mc),
      speaker_mc(step.clip("speaker_mc")),
      chi_loader_mc(step.clip("chi_loader_mc")),
      kor_txt(step.text("kor_txt")),
      vie_txt(step.text("vie_txt")),
      chineseRowY(chi_loader_mc.y()),
      readyFrame(start == Start::withReadyCue ? 3 : e_mc.clip.totalFrames()) {
    arrangeParts(layout);
    // The Chinese row is centred by the Korean line's width, which is kept for it.
    if (nowLan == Language::kor) fitIntoSpeakBox(kor_txt);
    if (nowLan == Language::vie) fitIntoSpeakBox(vie_txt);
    // The running() test keeps events of the second play out: a repeat there would start the
    // replay over, and the cues would be listed twice.
    wiring += movie.clip.on("repeatTimeStartEvent", [this] {
        if (!running()) FrepeatTimeStart();
    });
    wiring += captions.caption_mc.on("cuePoint", [this] {
        if (!running()) captionArray.push_back(this->movie.framesIntoSentence());
    });
    wiring += captions.caption_mc_chi.on("chiEvent", [this] { FchiEvent(); });
    wiring += parts.stars.star_e_mc.on("complete", [this] { parts.star_effect_mc.hide(); });
}

void SpeakAlongReplay::arrangeParts(const Layout& layout) {
    for (Clip* part : {&parts.speak_set_mc, &parts.star_mc, &parts.star_effect_mc}) part->raise();
    parts.speak_set_mc.setY(layout.speak_set_mc_y);
    parts.star_mc.setY(layout.star_mc_y);
    MovieStars& stars = parts.stars;
    stars.star_e_mc.setY(layout.star_e_mc_y);
    stars.start_txt_move_mc.setY(layout.start_txt_move_mc_y);
    // Once for each movie, which is new in every pass.
    if (layout.movesStarsLeft) stars.moveLeft();
    stars.star_e_mc.show();
    stars.start_txt_move_mc.show();
}

// Centres the line on the speak box, which has another parent: the box's origin goes to the stage
// and from there into the line's own parent. With the middle at 500, a width of 600 and a start of
// 2, x becomes 198. If that mapping has no inverse, the line stays as it is.
void SpeakAlongReplay::fitIntoSpeakBox(TextField& line) const {
    const auto toStep = line.parent()->toStage().inverted();
    if (!toStep) return;
    const double middle = toStep->map(parts.speak_set_mc.toStage().map(Point{0, 0})).x;
    const double width = parts.speak_box_mc.width() - speakBoxMargin;
    // Where its box begins, against its x.
    const double start = line.toParent().map(Point{0, 0}).x - line.x();
    line.setWidth(width);
    line.setX(middle - width / 2 - start);
}

void SpeakAlongReplay::FchiEvent() {
    if (nowLan != Language::chi || running()) return;
    FchangeChiText(captions.ary, chi_loader_mc, kor_txt, CaptionRowMode::speakAlong,
                   captionRoom(chi_loader_mc), {.color = Color{0xFFFFFF}});
    chi_loader_mc.dispatch("rowLaid");
}

void SpeakAlongReplay::FremoveChiEvent() {
    chi_loader_mc.removeChildren();
    chi_loader_mc.setScale(1);
    chi_loader_mc.setY(chineseRowY);
}

void SpeakAlongReplay::FrepeatTimeStart() {
    // The length is read before the rewind, which moves the count it comes from. At zero or less
    // there is nothing to replay, so the cues and the row are dropped before the next sentence.
    sentenceLength = movie.framesIntoSentence();
    if (sentenceLength <= 0) {
        captionArray.clear();
        return FremoveChiEvent();
    }

    parts.speak_set_mc.show();
    parts.speak_entrance_mc.gotoAndPlay(2);
    speaker_mc.show();
    movie.rewindSentence();
    // The Chinese caption stays, with the box behind the row; the others give way to the step's
    // own line.
    if (nowLan != Language::chi) captions.clipOf(nowLan).hide();
    showSentence();
    e_mc.play();
    ticking = movie.clip.onEnterFrame([this] { FwaitFrameEvent(); });
}

void SpeakAlongReplay::showSentence() {
    const std::string line = captions.line(nowLan, movie.nowSenNum());
    parts.down_txt.setText(nowLan == Language::eng ? line : "");
    kor_txt.setText(nowLan == Language::kor ? line : "");
    vie_txt.setText(nowLan == Language::vie ? line : "");
    wordsColored = 0;
    fitText();
    showChineseRow();
}

// Each sentence starts again from 76, whatever size the last one ended with. The size falls by one
// at a time to 44 on a single line; only if that is still too wide does the line wrap, and then
// shrink until width and height both fit or 24 is reached.
void SpeakAlongReplay::fitText() {
    TextField& line = parts.down_txt;
    const double room = parts.speak_box_mc.width() - speakBoxMargin;
    int size = defaultFontSize;
    line.setWrap(false);
    line.setSize(size);
    while (line.textWidth() > room && size > smallestOneLine) line.setSize(--size);
    if (line.textWidth() <= room) return;
    // A sentence too long for one line of a size that a child reads well takes two or three.
    line.setWrap(true);
    const double tallest = parts.speak_box_mc.height() - speakBoxMargin;
    while ((line.textWidth() > room || line.textHeight() > tallest) && size > smallestFontSize) {
        line.setSize(--size);
    }
}

void SpeakAlongReplay::showChineseRow() {
    std::vector<Clip*> blocks;
    for (Node* node : chi_loader_mc.children()) {
        auto& block = static_cast<Clip&>(*node);
        // Both texts are read before the block moves to frame 2, and go into the second pair of
        // fields after it.
        const std::string hanzi = block.text("chi_txt").text();
        const std::string pinyin = block.text("chi_eng_txt").text();
        block.gotoAndStop(2);
        block.text("chi_txt2").setText(hanzi);
        block.text("chi_eng_txt2").setText(pinyin);
        blocks.push_back(&block);
    }
    // The row that the caption showed, as one row, goes into the speak box at 0.8 of its size, and
    // in two smaller ones if it needs them there.
    lineUp(blocks);
    chi_loader_mc.setScale(replayScale);
    chi_loader_mc.setPosition(
        {(kor_txt.width() - chi_loader_mc.width() + 200) / 2, chineseRowY - 20});
    RowRoom room =
        stageRoom(chi_loader_mc, parts.speak_box_mc.stageBounds().grown(-speakBoxMargin / 2));
    room.growth = RowRoom::Growth::aboutMiddle;
    room.scale = replayScale;
    fitRow(chi_loader_mc, blocks, room);
}

void SpeakAlongReplay::FwaitFrameEvent() {
    if (e_mc.clip.currentFrame() < readyFrame) return;
    movie.replaySentence();
    speaker_mc.gotoAndPlay(2);
    ticking = movie.clip.onEnterFrame([this] { FspeakTextCationMotion(); });
}

// The movie does the counting, so that the colours wait when the video does.
void SpeakAlongReplay::FspeakTextCationMotion() {
    const int frameNum = movie.framesIntoSentence();
    colorWords(wordsSpoken(captionArray, frameNum));
    // sentenceLength came from the same count, so with a length of 90 the replay goes on through
    // frame 89 and ends on 90.
    if (frameNum < sentenceLength) return;
    playStars();
    FnextSen();
}

void SpeakAlongReplay::colorWords(std::size_t count) {
    if (std::exchange(wordsColored, count) == count) return;
    const std::string& line = parts.down_txt.text();
    std::size_t end = 0;
    for (std::size_t word = 0; word < count && end < line.size(); ++word) {
        end = std::min(line.find(' ', end + 1), line.size());
    }
    if (end > 0) parts.down_txt.setColor(0, end, overClr);
}

void SpeakAlongReplay::playStars() {
    parts.star_effect_mc.show();
    parts.star_effect_mc.gotoAndPlay(14);
    parts.stars.star_e_mc.gotoAndPlay(10);
}

void SpeakAlongReplay::FnextSen() {
    ticking.cancel();
    captions.clipOf(nowLan).show();
    // The box is hidden and the old cues are dropped before playOn, so that the next sentence's
    // cue points are taken again, into an empty list.
    parts.speak_set_mc.hide();
    speaker_mc.hide();
    speaker_mc.gotoAndStop(1);
    captionArray.clear();
    kor_txt.setText("");
    vie_txt.setText("");
    FremoveChiEvent();
    movie.playOn();
}

}  // namespace vovo
