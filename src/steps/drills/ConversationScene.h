// Two characters act a dialogue before a background, line by line and twice over.
#pragma once

#include "core/MainShell.h"
#include "core/widgets/LanguageButtons.h"
#include "core/widgets/QuestionControl.h"
#include "movie/CharacterLibraryMovie.h"
#include "stage/FrameWait.h"
#include "steps/common/StepEnd.h"
#include "steps/drills/ConversationCaption.h"
#include "steps/drills/Dialogue.h"

namespace vovo {

/// It speaks the language of its host, and dispatches "complete" on its clip when it is over.
class ConversationScene final : public LessonStep {
public:
    ConversationScene(MainShell& shell, Clip& clip, const LessonStep& host,
                      LanguageButtons& lan_btn_mc, int reviewNum);

    void FremoveEvent() override;
    bool Fmp3StopAndPlay() override;
    void FprevQues() override { skip(-1); }
    void FnextQues() override { skip(+1); }
    void FchangeLan() override { lan_btn_mc.press(host.nowLan); }
    void FchangeToKor() override { lan_btn_mc.Feng(); }
    void FchangeToChi() override { lan_btn_mc.Fkor(); }
    void FchangeToVie() override { lan_btn_mc.Fvie(); }
    void Fchoieclan() override;
    void FchangeVoice() override;

    bool isOver() const { return over; }

private:
    void loadBackground();
    void startLine(int number);
    void compose();
    void loadVoice();
    void playVoice();
    void afterGap();
    void skip(int by);
    bool isPaused() const { return gap.isPaused(); }
    void setPaused(bool paused);

    MainShell& shell;
    Clip& clip;
    const LessonStep& host;
    LanguageButtons& lan_btn_mc;
    Clip& ani_mc;
    ConversationCaption caption;
    QuestionControl ques_con_set_mc;

    const ContentPass pass;
    const Dialogue dialogue;
    std::optional<CharacterLibraryMovie> characters;
    Ref<Clip> speaker;
    /// The line that is playing, from 1; 0 before the first and after the end.
    int nowNum = 0;
    /// The plays of it that have ended.
    int nowRepeatNum = 0;
    bool secondRun = false;
    bool over = false;

    Handle loading;
    /// Without its last line's voice the conversation has nowhere to go on to, and waits.
    FailedLoadWait failedLoad;
    Sound voice;
    Channel sh;
    FrameWait gap;
};

}  // namespace vovo
