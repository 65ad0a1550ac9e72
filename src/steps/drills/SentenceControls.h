// The widgets around every sentence drill, and the cycle of plays that they steer.
#pragma once

#include "core/widgets/LanguageButtons.h"
#include "core/widgets/QuestionControl.h"
#include "core/widgets/StarBurst.h"
#include "steps/common/SentenceCycle.h"

namespace vovo {

class SentenceControls {
public:
    SentenceControls(Clip& step, const SessionState& state, LessonStep& host);

    /// Goes back to the language that the learner chose on the menus, and to two plays.
    void startPass();
    /// Drops whatever was under way, a pause included, and begins a sentence's plays.
    void playAfresh();
    void winStar();
    void restStars();

    LanguageButtons lan_btn_mc;
    RepeatCount repeatCount;
    QuestionControl ques_con_set_mc;
    StarCounter start_txt_move_mc;
    StarBurst star_e_mc;
    SentenceCycle cycle;

private:
    const SessionState& state;
    LessonStep& host;
};

}  // namespace vovo
