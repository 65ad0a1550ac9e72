/*
 * Takes the learner through a list of words, each with a picture, a native sound and a recording
 * to make. `Fnext` loads the picture, then shows the text and plays the sound, with waits between
 * repeats. A recording is scored, and praise leads on to the playback of the learner's own voice.
 * Native and own voice share the channel `sh`, so `silence` runs before either starts. Moving to
 * another word first cancels the current word's work, since its callbacks read `nowNum` when they
 * run.
 */
#include "steps/speaking/ShadowingWords.h"

#include "steps/common/StepEnd.h"

namespace vovo {
namespace {

using Hint = VoiceButtons::Hint;

constexpr int startFrame = 12;
constexpr int soundEnterFrameNum = 26;

}  // namespace

ShadowingWords::ShadowingWords(MainShell& shell, Clip& clip)
    : shell(shell),
      clip(clip),
      picture(shell, clip.clip("word_set_mc.ibox_mc.loader_mc"),
              clip.child("word_set_mc.ibox_mc.size_mc")),
      text(clip.clip("word_set_mc.text_mc.mc")),
      page_mc(clip.clip("page_mc")),
      lan_btn_mc(clip.clip("lan_btn_mc"), LanguageButtons::Kind::sentences, shell.state, *this),
      repeats(clip.clip("lan_btn_mc.playNum_btn"), 2),
      ques_con_set_mc(clip.clip("ques_con_set_mc"), shell.state, *this),
      start_txt_move_mc(clip.clip("start_txt_move_mc")),
      effect_mc(clip.clip("effect_mc")),
      buttons(clip),
      listening_mc(clip.clip("listening_mc")),
      soundLoad(shell.stage.load),
      gap(clip),
      recorder(shell.stage, [this] { FrecordStop(); }),
      scoring(shell, clip.child("loading_mc")) {
    const SessionState& state = shell.state;
    // In the phonics state the language is fixed to English, so the language buttons are hidden as
    // well.
    nowLan = state.phonicsState ? Language::eng : state.choiceLan;
    lan_btn_mc.show(nowLan);
    lan_btn_mc.clip.setVisible(!state.phonicsState);
    clip.child("icon_mc").setVisible(!state.isTablet() && !state.phonicsState);

    wiring += clip.onFrame(startFrame, [this] { FloadMovieInfor(); });
    wiring += endOnLastFrame(shell, clip);
}

void ShadowingWords::FloadMovieInfor() {
    words = wordsToShadow(shell);
    if (words.empty()) return;

    clip.stop();
    wiring += buttons.native_btn.onClick([this] { FloadSound(true); });
    wiring += buttons.record_btn.onClick([this] { FrecordStart(); });
    wiring += buttons.recordStop_btn.onClick([this] { FrecordStop(); });
    wiring += buttons.my_voice_btn.onClick([this] { FplayMyVoice(); });
    wiring += buttons.my_voice_stop_btn.onClick([this] { FplayMyVoiceStop(); });
    wiring += repeats.playNum_btn.onClick([this] { FplayNumEvent(); });
    // The number is set directly because `turnPage` does nothing while it is 0.
    nowNum = 1;
    Fnext();
}

void ShadowingWords::Fnext() {
    page_mc.show(nowNum, words.size());
    // The result is ignored: the text and the sound follow even if the picture could not be
    // loaded.
    picture.load(word(), [this](bool) {
        text.show(word().text, nowLan);
        FloadSound(false);
    });
}

void ShadowingWords::turnPage(int by) {
    // The hint goes even when the turn is refused at either end of the list.
    buttons.showHint(Hint::none);
    if (nowNum == 0 || nowNum + by < 1 || nowNum + by > std::ssize(words)) return;
    setPaused(false);
    start_txt_move_mc.add(by);
    FremoveEvent_nomal();
    nowNum += by;
    Fnext();
}

void ShadowingWords::Fchoieclan() {
    if (nowNum == 0) return;
    FremoveEvent_nomal();
    // `Fnext` shows the text only after the picture has loaded, so the new language is shown here
    // at once.
    text.show(word().text, nowLan);
    Fnext();
}

// Only the wait between two repeats is paused. A native sound or own voice that is already playing
// is left alone.
void ShadowingWords::setPaused(bool paused) {
    gap.setPaused(paused);
    ques_con_set_mc.showPaused(paused);
}

bool ShadowingWords::Fmp3StopAndPlay() {
    setPaused(!gap.isPaused());
    return true;
}

void ShadowingWords::FloadSound(bool byListenButton) {
    // Listening is refused during a recording, so the native voice does not sound into it.
    if (recorder.recordIng()) return;
    silence();
    soundLoad.start(word().sound[nowLan], [this, byListenButton](const Sound& sound) {
        snd = sound;
        playNative(1, byListenButton);
    });
}

// The count travels through the callbacks as an argument. With a total of 2, play 1 ends, 26
// frames pass, and play 2 ends the run. The total is read at the end of each play, so a change
// during the run still counts.
void ShadowingWords::playNative(int nowRepeatNum, bool byListenButton) {
    sh = snd.play();
    sh.onEnd([this, nowRepeatNum, byListenButton] {
        if (nowRepeatNum < repeats.totalRepeatNum()) {
            gap.start(soundEnterFrameNum,
                      [=, this] { playNative(nowRepeatNum + 1, byListenButton); });
        } else {
            setPaused(false);
            // The record hint follows only the automatic play, not one that the learner asked for.
            if (!byListenButton) buttons.showHint(Hint::record);
        }
    });
}

void ShadowingWords::silence() {
    soundLoad.cancel();
    gap.cancel();
    sh.stop();
    // Otherwise praise that ends later would start the learner's voice over whatever comes next.
    praiseEnd.cancel();
    buttons.showPlaying(false);
}

void ShadowingWords::FrecordStart() {
    if (!recorder.FrecordStart()) return;
    silence();
    dropVerdict();
    shell.stage.sounds.stopAll();
    buttons.showRecording(true);
}

void ShadowingWords::FrecordStop() {
    if (!recorder.recordIng()) return;
    buttons.showRecording(false);
    recording = recorder.FrecordStop();
    // The apostrophe entity is removed, not decoded: "don&apos;t" is scored as "dont".
    scoring.FrecordScoreCheck(*recording, replaced(word().text[nowLan], "&apos;", ""), nowLan,
                              [this](Verdict verdict) { showVerdict(verdict); });
}

// A child is never blamed for a server that is down.
void ShadowingWords::showVerdict(Verdict verdict) {
    if (verdict == Verdict::fail) return effect_mc.wrong();
    effect_mc.praise();
    praiseEnd = effect_mc.praiseEnded.connect([this] { FplayMyVoice(); });
}

// This leaves `praiseEnd` connected; `silence` cancels it, so callers that discard a verdict call
// both.
void ShadowingWords::dropVerdict() {
    scoring.cancel();
    effect_mc.reset();
}

void ShadowingWords::FplayMyVoice() {
    if (recorder.recordIng() || !recording) return;
    silence();
    buttons.showPlaying(true);
    sh = recorder.play(*recording);
    sh.onEnd([this] { FplayMyVoiceStop(); });
}

// Serves both the stop button and the natural end of the playback, so either one brings the play
// button back with its hint.
void ShadowingWords::FplayMyVoiceStop() {
    silence();
    shell.stage.sounds.stopAll();
    buttons.showHint(Hint::play);
}

// A verdict that is still to come belongs to the word that was said, so it goes too.
void ShadowingWords::FremoveEvent_nomal() {
    silence();
    picture.cancel();
    recorder.discard();
    dropVerdict();
    buttons.showRecording(false);
}

void ShadowingWords::FremoveEvent() {
    FremoveEvent_nomal();
    wiring.cancel();
    // From here on `turnPage` and `Fchoieclan` return before they touch a word.
    nowNum = 0;
}

}  // namespace vovo
