/*
 * Runs a quiz as a chain of callbacks. `Fstart` moves to the next word, `FwordImg` loads its
 * picture, `ask` shows the two words and loads the sound, `playWord` and `FtermEnter2` repeat it,
 * and then the boxes and the clock open. `answer` gives the feedback, whose end calls `Fstart`
 * again. A link of the chain may be pending at any moment, so whatever breaks into a question
 * calls `dropQuestion` first.
 */
#include "steps/games/ListeningQuiz.h"

#include "steps/common/StepEnd.h"

namespace vovo {
namespace {

constexpr int passFrame = 2;
constexpr int framesBeforeSound = 20;
constexpr int termFrameNum = 30;

}  // namespace

ListeningQuiz::ListeningQuiz(MainShell& shell, Clip& clip, const QuizVariant& variant)
    : shell(shell),
      clip(clip),
      variant(variant),
      loader_mc1(clip.clip("loader_mc1")),
      picture(shell, loader_mc1.clip("loader_mc"), loader_mc1.child("size_mc")),
      text_set_mc(clip.clip("text_set_mc")),
      timer_mc(clip.clip("timer_mc")),
      effect_mc(clip.clip("effect_mc")),
      lan_btn_mc(clip.clip("lan_btn_mc"), LanguageButtons::Kind::quiz, shell.state, *this),
      repeats(clip.clip("playNum_btn"), 1),
      ques_con_set_mc(clip.clip("ques_con_set_mc"), shell.state, *this),
      start_txt_move_mc(clip.clip("start_txt_move_mc")),
      star_e_mc(clip.clip("star_e_mc"), start_txt_move_mc),
      star_effect_mc(clip.clip("star_effect_mc"), star_e_mc, start_txt_move_mc),
      star_mc(clip.clip("star_mc")),
      wait(clip),
      soundLoad(shell.stage.load),
      failedLoad(shell) {
    for (const char* hint : {"icon_mc", "icon_mc_5"}) {
        clip.child(hint).setVisible(!shell.state.isTablet());
    }
    lan_btn_mc.show(shell.state.choiceLan);

    wiring += clip.onFrame(variant.musicFrame, [&shell] { shell.music.FloadBGM(); });
    wiring += clip.onFrame(passFrame, [this] { startPass(); });
    wiring += clip.onFrame(variant.quizFrame, [this] { FloadMovieInfor(); });
    if (variant.reviewFrame) {
        wiring += repeatForReview(shell, clip, *variant.reviewFrame, passFrame, reviewNum);
    }
    wiring += endOnLastFrame(shell, clip);
    wiring += repeats.playNum_btn.onClick([this] { FplayNumEvent(); });
    wiring += timer_mc.clip.on("timeSndCompleteEvent", [this] { answer(false); });
}

// `changeTo` sets only `nowLan`, so a new pass takes its language from `choiceLan` again.
void ListeningQuiz::startPass() {
    nowLan = shell.state.choiceLan;
    lan_btn_mc.show(nowLan);
    text_set_mc.clear();
    star_effect_mc.clip.hide();
    star_mc.hide();
    clip.gotoAndPlay(variant.resetFrame);
}

void ListeningQuiz::FloadMovieInfor() {
    clip.stop();
    shell.stage.load.textDecoding = TextDecoding::systemCodePage;
    repeats.set(1);
    words = variant.words(shell, reviewNum);
    Fstart();
}

void ListeningQuiz::Fstart() {
    // `nowNum` counts from 1. With three words it goes 0, 1, 2, 3, and the fourth call sets it to
    // 0 and lets the clip play on. An empty list does that at once.
    if (nowNum < std::ssize(words)) {
        ++nowNum;
        FwordImg();
    } else {
        nowNum = 0;
        clip.play();
    }
}

void ListeningQuiz::FwordImg() {
    nowRepeatNum = 0;
    ranQuesNum.reset();
    failedLoad.end();
    picture.load(word(), [this](bool loaded) {
        if (!loaded) {
            text_set_mc.clear();
            return waitIfLast();
        }
        if (nowNum == 1 || !word().animated) loader_mc1.gotoAndPlay(2);
        // The sides are drawn here and not in `ask`, so that a change of language leaves both
        // words where they stand.
        text_set_mc.arrange();
        ask();
    });
}

// Also asks the same word again after a change of language. The other word is then kept if the two
// still read differently.
void ListeningQuiz::ask() {
    // In another language the two words on offer may read the same.
    if (!ranQuesNum || words[*ranQuesNum].text[nowLan] == word().text[nowLan]) {
        ranQuesNum = FgetExam(words, nowNum - 1, nowLan, shell.stage.random);
    }
    text_set_mc.show(word(), ranQuesNum ? &words[*ranQuesNum] : nullptr, nowLan);
    setPaused(false);
    wait.start(framesBeforeSound, [this] {
        soundLoad.start(
            word().sound[nowLan],
            [this](const Sound& sound) {
                snd = sound;
                playWord();
            },
            [this] { waitIfLast(); });
    });
}

void ListeningQuiz::playWord() {
    sh = snd.play();
    // The sound may arrive during a pause. `wait` holds the pause for the whole quiz, so a channel
    // that starts late has to take it over from there.
    if (wait.isPaused()) sh.pause();
    sh.onEnd([this] { wait.start(termFrameNum, [this] { FtermEnter2(); }); });
}

void ListeningQuiz::FtermEnter2() {
    // With a total of 3, the word has been heard once when `nowRepeatNum` is 0. It plays again at
    // 0 and at 1, and at 2 the boxes open.
    if (nowRepeatNum + 1 < repeats.totalRepeatNum()) {
        ++nowRepeatNum;
        return playWord();
    }
    nowRepeatNum = 0;
    timer_mc.start();
    text_set_mc.open([this](bool right) { answer(right); });
}

void ListeningQuiz::answer(bool right) {
    // The clock comes here too, with false, when the time is up. Clock and boxes both stop before
    // the feedback, so one question cannot be answered twice.
    timer_mc.reset();
    text_set_mc.close();
    text_set_mc.mark();
    sh = snd.play();
    right ? effect_mc.praise() : effect_mc.wrong();
    feedbackEnd = effect_mc.clip.on("effectCompleteEvent", [this] {
        feedbackEnd.cancel();
        Fstart();
    });
    if (!right) return;
    // An answer that is given during a pause is celebrated all the same.
    star_effect_mc.clip.setHeld(false);
    star_effect_mc.clip.show();
    star_effect_mc.play();
    star_mc.show();
    star_mc.gotoAndPlay(2);
}

void ListeningQuiz::waitIfLast() {
    if (nowNum == std::ssize(words)) failedLoad.begin();
}

// Ends whatever the question is waiting for, so that no old callback moves the quiz on. The
// picture is left alone, because `changeTo` asks again under the same one.
void ListeningQuiz::dropQuestion() {
    wait.cancel();
    soundLoad.cancel();
    failedLoad.end();
    sh.stop();
    feedbackEnd.cancel();
    effect_mc.reset();
    timer_mc.reset();
    text_set_mc.close();
}

void ListeningQuiz::skip(int by) {
    // Outside the quiz, and past either end, the button does nothing: on word 5 of 5, a step of +1
    // would give 6.
    if (nowNum == 0 || nowNum + by < 1 || nowNum + by > std::ssize(words)) return;
    setPaused(false);
    dropQuestion();
    nowNum += by;
    start_txt_move_mc.add(by);
    FwordImg();
}

void ListeningQuiz::changeTo(Language language) {
    nowLan = language;
    lan_btn_mc.show(nowLan);
    setPaused(false);
    // A picture that is on its way will ask its word by itself.
    if (nowNum == 0 || picture.isLoading()) return;
    // `dropQuestion` resets the clock, so its visibility is noted before and put back after.
    const bool clockShows = timer_mc.clip.visible();
    dropQuestion();
    timer_mc.clip.setVisible(clockShows);
    ask();
}

void ListeningQuiz::setPaused(bool paused) {
    wait.setPaused(paused);
    paused ? sh.pause() : sh.resume();
    timer_mc.setPaused(paused);
    effect_mc.setPaused(paused);
    star_effect_mc.clip.setHeld(paused);
    ques_con_set_mc.showPaused(paused);
}

bool ListeningQuiz::Fmp3StopAndPlay() {
    setPaused(!wait.isPaused());
    return true;
}

void ListeningQuiz::FremoveEvent() {
    dropQuestion();
    picture.cancel();
    // With 0 here, `skip` and `changeTo` no longer start a question.
    nowNum = 0;
    clip.stop();
}

}  // namespace vovo
