// The learner hears a sentence and records it, and sees both voices drawn as lines. It never ends
// by itself.
#pragma once

#include "core/widgets/EffectContainer.h"
#include "core/widgets/LanguageButtons.h"
#include "core/widgets/QuestionControl.h"
#include "stage/FrameWait.h"
#include "steps/common/PageCounter.h"
#include "steps/common/RepeatCount.h"
#include "steps/common/SentenceText.h"
#include "steps/common/Sentences.h"
#include "steps/speaking/ListeningSign.h"
#include "steps/speaking/SampleRecorder.h"
#include "steps/speaking/SpeechScoring.h"
#include "steps/speaking/VoiceButtons.h"
#include "steps/speaking/VoiceGraph.h"

namespace vovo {

class ShadowingSentences final : public LessonStep {
public:
    static constexpr std::string_view symbol = "_24ShadowingSentence_833";

    ShadowingSentences(MainShell& shell, Clip& clip);

    void FremoveEvent() override;
    void FprevQues() override { turnPage(-1); }
    void FnextQues() override { turnPage(+1); }
    void FchangeRepeatNum() override { repeats.next(); }
    void Fchoieclan() override { turnPage(0); }

private:
    /// While the buttons are dimmed, only listening and stopping work.
    enum class Look { enabled, dimmed };

    void FloadMovieInfor();
    const Sentence& sentence() const { return sentences[nowNum - 1]; }
    void turnPage(int by);
    void FallBtnSetState(Look newLook);

    void FnaviteSnd();
    void FnaviteSentenceMp3Play();
    void FloadCompleteNative(const Sound& sound);
    void FsoundEndNative();

    void FrecordStart();
    void FrecordStop();
    void showVerdict(Verdict verdict);
    void dropVerdict();

    bool playRecording();
    void FplayMyVoice();
    void FtotalPlaySnd();
    void FtotalPlaySndStop();

    MainShell& shell;
    Clip& clip;
    SentenceText text;
    PageCounter page_mc;
    LanguageButtons lan_btn_mc;
    RepeatCount repeats;
    QuestionControl ques_con_set_mc;
    EffectContainer effect_mc;
    VoiceButtons buttons;
    Node& totalPlay_btn;
    Node& totalPlayStop_btn;
    ListeningSign listening_mc;
    VoiceGraph nativeGraph;
    VoiceGraph myVoiceGraph;
    Look look = Look::enabled;

    std::vector<Sentence> sentences;
    /// The sentence that is showing, from 1; 0 before the start.
    int nowNum = 0;
    /// It outlasts a run, so playing both voices together plays the native one only once.
    int nowRepeatNum = 1;
    Handle nativeLoad;
    Channel nativeVoice;
    SampleRecorder recorder;
    /// The latest recording of each sentence, by `nowNum`, in whatever language it was made.
    std::map<int, Samples> recordDataArray;
    Channel myVoice;
    SpeechScoring scoring;
    FrameWait failureWait;
    Handle praiseEnd;
    Handles wiring;
};

}  // namespace vovo
