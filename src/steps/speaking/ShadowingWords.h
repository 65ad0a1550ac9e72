// The learner hears a word, records it, and is praised or asked to try again. It never ends by
// itself.
#pragma once

#include "core/widgets/EffectContainer.h"
#include "core/widgets/LanguageButtons.h"
#include "core/widgets/QuestionControl.h"
#include "core/widgets/StarCounter.h"
#include "stage/FrameWait.h"
#include "steps/common/PageCounter.h"
#include "steps/common/PictureBox.h"
#include "steps/common/RepeatCount.h"
#include "steps/common/SoundLoad.h"
#include "steps/common/WordText.h"
#include "steps/speaking/ListeningSign.h"
#include "steps/speaking/SampleRecorder.h"
#include "steps/speaking/SpeechScoring.h"
#include "steps/speaking/VoiceButtons.h"

namespace vovo {

class ShadowingWords final : public LessonStep {
public:
    static constexpr std::string_view symbol = "_22shadowingwords_813";

    ShadowingWords(MainShell& shell, Clip& clip);

    void FremoveEvent() override;
    bool Fmp3StopAndPlay() override;
    void FprevQues() override { turnPage(-1); }
    void FnextQues() override { turnPage(+1); }
    void FplayNumEvent() override { repeats.next(); }
    void Fchoieclan() override;

private:
    void FloadMovieInfor();
    const Word& word() const { return words[nowNum - 1]; }
    void turnPage(int by);
    void Fnext();
    void setPaused(bool paused);

    void FloadSound(bool byListenButton);
    void playNative(int nowRepeatNum, bool byListenButton);
    void silence();

    void FrecordStart();
    void FrecordStop();
    void showVerdict(Verdict verdict);
    void dropVerdict();
    void FplayMyVoice();
    void FplayMyVoiceStop();
    void FremoveEvent_nomal();

    MainShell& shell;
    Clip& clip;
    PictureBox picture;
    WordText text;
    PageCounter page_mc;
    LanguageButtons lan_btn_mc;
    RepeatCount repeats;
    QuestionControl ques_con_set_mc;
    StarCounter start_txt_move_mc;
    EffectContainer effect_mc;
    VoiceButtons buttons;
    ListeningSign listening_mc;

    std::vector<Word> words;
    /// The word that is showing, from 1; 0 before the start.
    int nowNum = 0;
    SoundLoad soundLoad;
    Sound snd;
    /// The native sound or the own voice, whichever was started last.
    Channel sh;
    FrameWait gap;
    SampleRecorder recorder;
    std::optional<Samples> recording;
    SpeechScoring scoring;
    Handle praiseEnd;
    Handles wiring;
};

}  // namespace vovo
