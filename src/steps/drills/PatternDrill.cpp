#include "steps/drills/PatternDrill.h"

#include "platform/Diagnostics.h"
#include "steps/common/StepEnd.h"
#include "steps/drills/Blanking.h"

namespace vovo {
namespace {

constexpr int languageFrame = 2;
constexpr int drillFrame = 10;
constexpr int reviewFrame = 17;

constexpr std::size_t mostPatterns = 8;
constexpr double tallestEnglish = 190;
/// Where two lines of English stand after a change of language, a little below their first place.
constexpr double changedTwoLineY = -10.45;
constexpr double smallestFontSize = 12;

SentenceLayout layoutOf(const PatternVariant& variant) {
    if (!variant.elementary) {
        return {.lineY = {.eng = {12.55, -14.45, 12.55, 12.55}},
                .firstRowBlocks = std::nullopt,
                .blockColor = Color{0xFFFFFF}};
    }
    const std::vector latin{59.05, 29.05, 6.05, -15.0};
    return {.lineY = {.eng = latin, .kor = {62.9, 36.9, 16.9}, .vie = latin},
            .rowY = {86.55, 56.55},
            .lineMarks = true};
}

}  // namespace

PatternDrill::PatternDrill(MainShell& shell, Clip& clip, const PatternVariant& variant)
    : shell(shell),
      clip(clip),
      variant(variant),
      controls(clip, shell.state, *this),
      failedSound(shell),
      motion_set_mc(clip.clip("motion_set_mc")),
      picture(shell, motion_set_mc),
      text(motion_set_mc.clip("text_mc.split_loader_mc"), layoutOf(variant),
           motion_set_mc.child("band_mc")),
      txt(motion_set_mc.text("text_mc.split_loader_mc.txt")),
      counter(clip.text(variant.counter)),
      fullFontSize(txt.look().size),
      fontSize(fullFontSize) {
    for (const char* keyHint : {"icon_mc", "icon_mc_5"}) {
        clip.child(keyHint).setVisible(!shell.state.isTablet());
    }
    motion_set_mc.hide();

    if (!variant.elementary) {
        wiring += clip.onFrame(1, [&shell] { shell.music.FloadBGM(); });
        wiring += repeatForReview(shell, clip, reviewFrame, languageFrame, reviewNum);
    }
    wiring += clip.onFrame(languageFrame, [this] {
        motion_set_mc.hide();
        controls.startPass();
    });
    wiring += clip.onFrame(drillFrame, [this] { FloadMovieInfor(); });
    wiring += endOnLastFrame(shell, clip);
    wiring += controls.cycle.playDue.connect([this] { FwordImg(); });
    wiring += controls.cycle.finished.connect([this] { finishSentence(); });
}

void PatternDrill::FloadMovieInfor() {
    shell.stage.load.textDecoding = TextDecoding::systemCodePage;
    sentences = variant.sentences(shell, reviewNum);
    if (sentences.empty()) return;
    if (!variant.elementary && sentences.size() > mostPatterns) {
        diagnose("week data: <pattern> has {} sentences, more than {}", sentences.size(),
                 mostPatterns);
    }

    clip.stop();
    text.clear();
    picture.showBox();
    motion_set_mc.show();
    fontSize = fullFontSize;
    GoNowRepeat = 0;
    turnTo(0);
    controls.playAfresh();
}

void PatternDrill::turnTo(int index) {
    const bool nextRun = index == std::ssize(sentences);
    if (nextRun) ++GoNowRepeat;
    nowNum = nextRun ? 0 : index;
    textChangedBlanked = false;
    sentenceDone = false;
    burstEnd.cancel();
    if (!variant.elementary) counter.show(nowNum + 1, sentences.size());
}

void PatternDrill::FwordImg() {
    canMove = false;
    picture.FwordImg(sentences[nowNum].picture, [this](const Result<Picture>&) { FloadSound(); });
}

void PatternDrill::FloadSound() {
    counter.show(nowNum + 1, sentences.size());
    failedSound.end();
    controls.cycle.FloadSound(sentences[nowNum].sound[nowLan], [this](bool loaded) {
        if (!loaded && onLastSentence() && onLastRun()) failedSound.begin();
        canMove = true;
        // A sentence that is up keeps its covered words, but each play puts it back in its place:
        // the place that a change of language gave it lasts until the new language is heard.
        textChangedBlanked ? placeEnglish() : FtextShowMotion();
        picture.showBox();
        controls.cycle.play();
    });
}

void PatternDrill::FtextShowMotion() {
    textChangedBlanked = true;
    const std::string& whole = sentences[nowNum].text[nowLan];
    const bool covered = GoNowRepeat > 0;
    if (nowLan == Language::chi) {
        std::vector<Syllable> syllables = sentenceSyllables(whole);
        if (covered) FchiBlockChangeBlank(syllables, shell.stage.random);
        text.FsetChiBlock(syllables);
    } else {
        text.show(covered ? FchangeBlank(whole, shell.stage.random) : whole, nowLan);
    }
    if (nowLan == Language::eng && !variant.elementary) fitEnglish();
}

void PatternDrill::fitEnglish() {
    txt.setSize(fullFontSize);
    // A sentence that needs less than the full size starts from the least needed so far, so that
    // fitting it again, as each change of language does, leaves it as it was.
    if (txt.textHeight() > tallestEnglish) txt.setSize(fontSize);
    while (txt.textHeight() > tallestEnglish && txt.look().size > smallestFontSize) {
        fontSize = std::max(fontSize - 1, smallestFontSize);
        txt.setSize(fontSize);
    }
    placeEnglish();
}

void PatternDrill::placeEnglish() {
    if (nowLan != Language::eng || variant.elementary) return;
    // Two lines have a place of their own; any other number is centred on that of one.
    txt.setVerticalAlign(txt.numLines() == 2 ? Align::start : Align::center);
    text.FcheckNumLines(Language::eng);
}

void PatternDrill::finishSentence() {
    sentenceDone = true;
    controls.winStar();
    const auto goOn = [this] {
        turnTo(nowNum + 1);
        controls.cycle.start();
    };
    if (!onLastSentence()) {
        controls.cycle.after(variant.nextTermFrameNum, goOn);
    } else if (!onLastRun()) {
        burstEnd = controls.star_e_mc.clip.on("complete", goOn);
    } else {
        FremoveEvent_nomal();
        clip.play();
    }
}

void PatternDrill::FnextQues() {
    if (!canMove || (onLastSentence() && onLastRun())) return;
    if (!sentenceDone) onLastSentence() ? controls.start_txt_move_mc.add(1) : controls.winStar();
    skipTo(nowNum + 1);
}

void PatternDrill::FprevQues() {
    if (!canMove || nowNum == 0) return;
    controls.start_txt_move_mc.add(-1);
    controls.restStars();
    skipTo(nowNum - 1);
}

void PatternDrill::skipTo(int index) {
    if (nowLan == Language::chi) text.clear();
    picture.bounce();
    turnTo(index);
    controls.playAfresh();
}

bool PatternDrill::Fmp3StopAndPlay() {
    controls.cycle.setPaused(!controls.cycle.isPaused());
    return true;
}

void PatternDrill::Fchoieclan() {
    if (sentences.empty()) return;
    FtextShowMotion();
    if (nowLan == Language::eng && !variant.elementary && txt.numLines() == 2) {
        txt.setY(changedTwoLineY);
    }
    // Chinese is covered afresh once more when its sound comes, and keeps that from then on.
    if (nowLan == Language::chi) textChangedBlanked = false;
    if (controls.cycle.isPaused() || sentenceDone) return;

    picture.bounce();
    controls.restStars();
    controls.cycle.stop();
    // A picture that is on its way asks for the sound itself.
    if (!picture.isLoading()) FloadSound();
}

void PatternDrill::FremoveEvent_nomal() {
    failedSound.end();
    sentences.clear();
    canMove = false;
    burstEnd.cancel();
    picture.cancel();
    controls.cycle.stop();
    controls.restStars();
}

void PatternDrill::FremoveEvent() {
    FremoveEvent_nomal();
    clip.stop();
}

}  // namespace vovo
