// The previous, pause and next buttons of a step that goes through items: `ques_con_set_mc`.
#pragma once

#include "core/LessonStep.h"
#include "core/SessionState.h"
#include "stage/Clip.h"

namespace vovo {

class QuestionControl {
public:
    QuestionControl(Clip& clip, const SessionState& state, LessonStep& host);

    /// The play button shows while the step is paused, the stop button while it runs.
    void showPaused(bool paused);
    bool showsPaused() const { return play_btn.visible(); }

    Clip& clip;

private:
    Node& stop_btn;
    Node& play_btn;
    Handles wiring;
};

}  // namespace vovo
