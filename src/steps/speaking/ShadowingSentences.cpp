/*
 * Runs a listen, record and compare exercise over a list of sentences. Turning to a page plays its
 * native sentence, and the end of the last repeat enables the buttons and invites a recording.
 * Stopping a recording stores it under the sentence number and sends it for scoring, with the
 * buttons dimmed until the verdict, or another hearing of the sentence, brings them back. `look`
 * decides which clicks count, and `nowNum` and `nowLan` choose the text and sound. Callbacks still
 * to come must be dropped before the page changes.
 */
#include "steps/speaking/ShadowingSentences.h"

#include "steps/common/StepEnd.h"

namespace vovo {
namespace {

using Hint = VoiceButtons::Hint;

constexpr int startFrame = 9;
constexpr int waitFrameNum = 40;
constexpr double dimmedAlpha = 0.7;
constexpr Color nativeLineColor{0x6BB582};
constexpr Color myVoiceLineColor{0xD9A261};
/// The learner has this many times as long as the native speaker.
constexpr double recordingAllowance = 1.6;

}  // namespace

ShadowingSentences::ShadowingSentences(MainShell& shell, Clip& clip)
    : shell(shell),
      clip(clip),
      text(clip.clip("motion_set_mc"),
           {.rowY = {84.15, 54.55}, .lineMarks = true, .englishField = "eng_txt"},
           clip.child("card_mc")),
      page_mc(clip.clip("page_mc")),
      lan_btn_mc(clip.clip("lan_btn_mc"), LanguageButtons::Kind::sentences, shell.state, *this),
      repeats(clip.clip("lan_btn_mc.playNum_btn"), 1),
      ques_con_set_mc(clip.clip("ques_con_set_mc"), shell.state, *this),
      effect_mc(clip.clip("effect_mc")),
      buttons(clip),
      totalPlay_btn(clip.child("totalPlay_btn")),
      totalPlayStop_btn(clip.child("totalPlayStop_btn")),
      listening_mc(clip.clip("listening_mc")),
      nativeGraph(clip.clip("native_canvus_mc"), clip.child("size_mc"), nativeLineColor),
      myVoiceGraph(clip.clip("my_voice_canvus_mc"), clip.child("size_mc"), myVoiceLineColor),
      recorder(shell.stage, [this] { FrecordStop(); }),
      scoring(shell, clip.child("loading_mc")),
      failureWait(clip) {
    nowLan = shell.state.choiceLan;
    lan_btn_mc.show(nowLan);
    // Nothing here waits to be paused, so no pause button promises it.
    ques_con_set_mc.clip.child("stop_btn").hide();
    wiring += clip.onFrame(startFrame, [this] { FloadMovieInfor(); });
    wiring += endOnLastFrame(shell, clip);
}

void ShadowingSentences::FloadMovieInfor() {
    shell.stage.load.textDecoding = TextDecoding::systemCodePage;
    sentences = elementarySentences(shell);
    // Returning before the clip is stopped lets the timeline run on when there are no sentences.
    if (sentences.empty()) return;

    clip.stop();
    // Dimming changes only a button's alpha, so it still receives clicks. This wrapper checks
    // `look` at the moment of the click and ignores the click while dimmed.
    const auto whileEnabled = [this](void (ShadowingSentences::*action)()) {
        return [this, action] {
            if (look == Look::enabled) (this->*action)();
        };
    };
    wiring += buttons.native_btn.onClick([this] { FnaviteSnd(); });
    wiring += buttons.record_btn.onClick(whileEnabled(&ShadowingSentences::FrecordStart));
    wiring += buttons.recordStop_btn.onClick([this] { FrecordStop(); });
    wiring += buttons.my_voice_btn.onClick(whileEnabled(&ShadowingSentences::FplayMyVoice));
    wiring += totalPlay_btn.onClick(whileEnabled(&ShadowingSentences::FtotalPlaySnd));
    wiring += totalPlayStop_btn.onClick([this] { FtotalPlaySndStop(); });
    // The width of `size_mc2` is read once, here. A recording whose line grows past it is stopped
    // as if the learner had pressed stop.
    wiring += myVoiceGraph.grown.connect([this, limit = clip.child("size_mc2").width()] {
        if (myVoiceGraph.width() > limit) FrecordStop();
    });
    turnPage(+1);
}

// A step of 0 reloads the current sentence, as a change of language needs. Before the start
// `nowNum` is 0, so steps of 0 and -1 are refused and +1 opens sentence 1.
void ShadowingSentences::turnPage(int by) {
    if (nowNum + by < 1 || nowNum + by > std::ssize(sentences)) return;
    nowNum += by;
    recorder.discard();
    buttons.showRecording(false);
    // A verdict that is still to come belongs to the text that was said, not to this one.
    dropVerdict();
    myVoiceGraph.clear();
    page_mc.show(nowNum, sentences.size());
    text.show(sentence().text[nowLan], nowLan);
    FnaviteSnd();
}

// This also clears the hint, so a caller that wants one must show it afterwards.
void ShadowingSentences::FallBtnSetState(Look newLook) {
    look = newLook;
    for (Node* button : std::initializer_list<Node*>{&buttons.native_btn, &buttons.record_btn,
                                                     &buttons.my_voice_btn, &totalPlay_btn}) {
        button->setAlpha(look == Look::dimmed ? dimmedAlpha : 1);
    }
    buttons.showHint(Hint::none);
}

void ShadowingSentences::FnaviteSnd() {
    nowRepeatNum = 1;
    buttons.showHint(Hint::none);
    FnaviteSentenceMp3Play();
}

void ShadowingSentences::FnaviteSentenceMp3Play() {
    shell.stage.sounds.stopAll();
    nativeGraph.clear();
    nativeLoad =
        shell.stage.load.sound(sentence().sound[nowLan], [this](const Result<Sound>& sound) {
            if (sound) FloadCompleteNative(*sound);
        });
}

void ShadowingSentences::FloadCompleteNative(const Sound& sound) {
    nativeVoice = sound.play();
    nativeVoice.onEnd([this] { FsoundEndNative(); });
    nativeGraph.setDuration(sound.lengthMs());
    myVoiceGraph.setDuration(sound.lengthMs() * recordingAllowance);
    // A peak of 0.25 gives a height of 45; from 0.5 upwards the line is held at 90.
    nativeGraph.start([this] { return std::min(nativeVoice.peak() * 180, 90.0); });
}

void ShadowingSentences::FsoundEndNative() {
    // With a total of 3, the ends of plays 1 and 2 start another play, and the end of play 3 falls
    // through.
    if (nowRepeatNum < repeats.totalRepeatNum()) {
        ++nowRepeatNum;
        return FnaviteSentenceMp3Play();
    }
    nativeGraph.stop();
    // Plain listening ends here too. This call is what enables the buttons again after a failed
    // verdict, and it must precede the hint, which it would otherwise clear.
    FtotalPlaySndStop();
    buttons.showHint(Hint::record);
}

void ShadowingSentences::FrecordStart() {
    // If the recorder does not start, the earlier verdict and the buttons stay as they are.
    if (!recorder.FrecordStart()) return;
    dropVerdict();
    buttons.showRecording(true);
    FallBtnSetState(Look::dimmed);
    myVoiceGraph.start([this] { return shell.stage.microphone.activityLevel() * 0.8; });
}

void ShadowingSentences::FrecordStop() {
    // The stop button, the recorder's own callback and the width limit can all lead here.
    // Whichever comes first ends the recording, and the others then find nothing to do.
    if (!recorder.recordIng()) return;
    myVoiceGraph.stop();
    buttons.showRecording(false);
    FallBtnSetState(Look::dimmed);
    // A new recording of the same sentence replaces the old one.
    recordDataArray[nowNum] = recorder.FrecordStop();
    scoring.FrecordScoreCheck(recordDataArray[nowNum], sentence().text[nowLan], nowLan,
                              [this](Verdict verdict) { showVerdict(verdict); });
}

void ShadowingSentences::showVerdict(Verdict verdict) {
    switch (verdict) {
        case Verdict::pass:
            effect_mc.praise();
            // The buttons stay dimmed through the praise and the playback that follows; the end of
            // the playback enables them.
            praiseEnd = effect_mc.clip.child("mc").on("effect_end", [this] { FplayMyVoice(); });
            break;
        case Verdict::fail:
            effect_mc.wrong();
            // Only hearing the sentence again brings the other buttons back.
            if (look == Look::dimmed) buttons.showHint(Hint::listen);
            break;
        case Verdict::unscored:
            // Without a score the learner is praised after 40 frames and gets the buttons back,
            // but the recording is not played.
            failureWait.start(waitFrameNum, [this] {
                effect_mc.praise();
                FallBtnSetState(Look::enabled);
            });
    }
}

void ShadowingSentences::dropVerdict() {
    scoring.cancel();
    failureWait.cancel();
    praiseEnd.cancel();
    effect_mc.reset();
}

bool ShadowingSentences::playRecording() {
    // `find` is used because `operator[]` would add an empty recording for a sentence that has
    // none.
    const auto recording = recordDataArray.find(nowNum);
    if (recording == recordDataArray.end()) return false;
    myVoice = recorder.play(recording->second);
    // Turning the page clears the points, so a recording from an earlier visit is heard without
    // its line.
    myVoiceGraph.FredrawGraph();
    return true;
}

void ShadowingSentences::FplayMyVoice() {
    if (!playRecording()) return;
    FallBtnSetState(Look::dimmed);
    myVoice.onEnd([this] { FallBtnSetState(Look::enabled); });
}

void ShadowingSentences::FtotalPlaySnd() {
    FallBtnSetState(Look::dimmed);
    totalPlay_btn.hide();
    totalPlayStop_btn.show();
    // The native voice must come first, because starting it stops all sounds and would cut off the
    // recording. Without a recording, the native voice plays alone.
    FnaviteSentenceMp3Play();
    playRecording();
}

// It only gives the buttons back: the voices play on.
void ShadowingSentences::FtotalPlaySndStop() {
    FallBtnSetState(Look::enabled);
    totalPlay_btn.show();
    totalPlayStop_btn.hide();
}

void ShadowingSentences::FremoveEvent() {
    wiring.cancel();
    recorder.discard();
    dropVerdict();
    nativeLoad.cancel();
    nativeVoice.stop();
    myVoice.stop();
    nativeGraph.stop();
    myVoiceGraph.stop();
    // With the list empty, the range check in `turnPage` refuses every later step.
    sentences.clear();
}

}  // namespace vovo
