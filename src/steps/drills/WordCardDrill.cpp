/*
 * Runs a list of words card by card, driven by callbacks. Fnext loads the picture and the sound;
 * the sound's arrival starts the first stage, and FsoundPlayEnd closes each stage and sets up the
 * next through the shared frame wait. After the third stage the star's motion ends in
 * FstarMoveComplete, which picks the next card, the second run or the end. While nowNum is 0, the
 * skip buttons and a language change do nothing.
 */
#include "steps/drills/WordCardDrill.h"

#include "steps/common/StepEnd.h"

namespace vovo {
namespace {

constexpr int soundEnterFrameNum = 26;
constexpr int soundEnterFrameNumChi = 46;
constexpr int soundEnterFrameShortNum = 22;
constexpr int nextTermFrameNum = 1;

constexpr int stages = 3;
constexpr int quickPlays = 3;

constexpr int framesAfterPlay(Language language) {
    return language == Language::chi ? soundEnterFrameNumChi : soundEnterFrameNum;
}

}  // namespace

WordCardDrill::WordCardDrill(MainShell& shell, Clip& clip, const WordDrillVariant& variant)
    : shell(shell),
      clip(clip),
      variant(variant),
      word_set_mc(shell, clip.clip("word_set_mc"), variant.animated),
      lan_btn_mc(clip.clip("lan_btn_mc"), LanguageButtons::Kind::wordCards, shell.state, *this),
      ques_con_set_mc(clip.clip("ques_con_set_mc"), shell.state, *this),
      start_txt_move_mc(clip.clip("start_txt_move_mc")),
      star_e_mc(clip.clip("star_e_mc"), start_txt_move_mc),
      star_move_mc(clip.clip("star_move_mc")),
      star_effect_mc(star_move_mc.clip("star_effect_mc"), star_e_mc, start_txt_move_mc),
      wait(clip),
      nextTerm(clip),
      soundLoad(shell.stage.load),
      failedLoad(shell) {
    const SessionState& state = shell.state;
    if (variant.elementary) page_mc.emplace(clip.clip("page_mc"));
    lan_btn_mc.clip.setVisible(!state.phonicsState);
    lan_btn_mc.show(state.choiceLan);
    clip.child("icon_mc").setVisible(!state.isTablet() && !state.phonicsState);
    ques_con_set_mc.clip.setVisible(state.isTablet() || !variant.animated);

    wiring += clip.onFrame(variant.musicFrame, [&shell] { shell.music.FloadBGM(); });
    wiring += clip.onFrame(variant.languageFrame, [this] { startPass(); });
    wiring += clip.onFrame(variant.drillFrame, [this] { FloadMovieInfor(); });
    if (variant.reviewFrame) {
        wiring +=
            repeatForReview(shell, clip, *variant.reviewFrame, variant.languageFrame, reviewNum);
    }
    wiring += endOnLastFrame(shell, clip);
    wiring += star_effect_mc.clip.on("starMoveComplete", [this] { FstarMoveComplete(); });
}

void WordCardDrill::startPass() {
    word_set_mc.emptyEnglish();
    nowLan = shell.state.phonicsState ? Language::eng : shell.state.choiceLan;
    lan_btn_mc.show(nowLan);
}

void WordCardDrill::FloadMovieInfor() {
    shell.stage.load.textDecoding = TextDecoding::systemCodePage;
    words = variant.words(shell, reviewNum);
    // An empty list returns before the clip is stopped, so the timeline runs on past the drill.
    if (words.empty()) return;

    clip.stop();
    setPaused(false);
    if (page_mc) page_mc->show(0, words.size());
    secondRun = false;
    nowNum = 1;
    Fnext();
}

void WordCardDrill::Fnext() {
    // Picture and sound load side by side. The text comes with the picture's answer, whatever its
    // flag, and the frame count then begins anew, so that a late picture does not cut short the
    // time of its card.
    word_set_mc.picture.load(word(), [this](bool) {
        word_set_mc.showText(word(), nowLan);
        if (page_mc) page_mc->show(nowNum, words.size());
        wait.startOver();
    });
    soundLoad.start(
        word().sound[nowLan], [this](const Sound& sound) { FloadSoundComplete(sound); },
        [this] {
            if (nowNum == std::ssize(words)) failedLoad.begin();
        });
}

void WordCardDrill::FloadSoundComplete(const Sound& sound) {
    snd = sound;
    say(1);
    if (variant.elementary) {
        sh.back().onEnd([this] { FsoundPlayEnd(); });
    } else {
        if (!variant.animated) word_set_mc.bouncePicture();
        wait.start(framesAfterPlay(nowLan), [this] { FsoundPlayEnd(); });
    }
}

void WordCardDrill::say(int stage) {
    sh.push_back(snd.play());
    word_set_mc.animateText(stage, nowLan);
}

// Outside the elementary drill an English card counts 26 frames, then 26 and 26 around the second
// stage's play, 27 before the quick plays, 22 and 22 between them and 26 after, 175 in all.
void WordCardDrill::FsoundPlayEnd() {
    ++nowRepeatNum;
    star_move_mc.gotoAndStop(nowRepeatNum + 1);
    if (nowRepeatNum == stages) {
        star_effect_mc.play();
        if (variant.animated)
            clip.clip("tibo_move_mc").gotoAndStop(shell.stage.random.below(2) + 2);
    } else if (nowRepeatNum == 1) {
        wait.start(soundEnterFrameNum, [this] {
            say(2);
            wait.start(framesAfterPlay(nowLan), [this] { FsoundPlayEnd(); });
        });
    } else {
        wait.start(soundEnterFrameNum + 1, [this] { FsoundFastPlayEnter(quickPlays); });
    }
}

// Called with 3, it plays at 3, 2 and 1. The short wait separates the plays, and the last is
// followed by the full one for the language.
void WordCardDrill::FsoundFastPlayEnter(int playsLeft) {
    say(3);
    if (playsLeft > 1) {
        wait.start(soundEnterFrameShortNum,
                   [this, playsLeft] { FsoundFastPlayEnter(playsLeft - 1); });
    } else {
        wait.start(framesAfterPlay(nowLan), [this] { FsoundPlayEnd(); });
    }
}

// With two words the cards go 1, 2, 1, 2. At the end of the first run the exchange returns false
// and sets secondRun; at the end of the second it returns true and the clip plays on.
void WordCardDrill::FstarMoveComplete() {
    star_move_mc.gotoAndStop(1);
    nowRepeatNum = 0;
    if (nowNum < std::ssize(words)) {
        ++nowNum;
        nextTerm.start(nextTermFrameNum, [this] { Fnext(); });
    } else if (!std::exchange(secondRun, true)) {
        nowNum = 1;
        Fnext();
    } else {
        FremoveEvent_nomal();
        nowNum = 0;
        clip.play();
    }
    sh.clear();
}

// Leaves nowNum, words and secondRun as they are, so skip and Fchoieclan can clear a card and go
// on in the same run. Callers that leave the drill set nowNum to 0 themselves.
void WordCardDrill::FremoveEvent_nomal() {
    wait.cancel();
    nextTerm.cancel();
    soundLoad.cancel();
    failedLoad.end();
    sh.clear();
    word_set_mc.reset();
    nowRepeatNum = 0;
    star_move_mc.gotoAndStop(1);
    star_effect_mc.reset();
    star_e_mc.reset();
    start_txt_move_mc.reset();
}

void WordCardDrill::FremoveEvent() {
    FremoveEvent_nomal();
    nowNum = 0;
    clip.stop();
}

void WordCardDrill::setPaused(bool paused) {
    wait.setPaused(paused);
    ques_con_set_mc.showPaused(paused);
}

bool WordCardDrill::Fmp3StopAndPlay() {
    setPaused(!wait.isPaused());
    return true;
}

void WordCardDrill::skip(int by) {
    // The list does not wrap: with five words, next on card 5 would give 6 and previous on card 1
    // would give 0, and both are ignored.
    if (nowNum == 0 || nowNum + by < 1 || nowNum + by > std::ssize(words)) return;
    setPaused(false);
    start_txt_move_mc.add(by);
    FremoveEvent_nomal();
    nowNum += by;
    if (nowLan == Language::chi) word_set_mc.showText(word(), nowLan);
    Fnext();
}

void WordCardDrill::Fchoieclan() {
    if (nowNum == 0) return;
    // The card starts over from its first stage, as the sound in hand belongs to the old language.
    FremoveEvent_nomal();
    word_set_mc.showText(word(), nowLan);
    Fnext();
}

}  // namespace vovo
