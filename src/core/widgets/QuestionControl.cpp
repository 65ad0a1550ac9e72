#include "core/widgets/QuestionControl.h"

#include "core/KeyHints.h"

namespace vovo {

QuestionControl::QuestionControl(Clip& clip, const SessionState& state, LessonStep& host)
    : clip(clip), stop_btn(clip.child("stop_btn")), play_btn(clip.child("play_btn")) {
    showPaused(false);
    hideKeyHintsOnTablet(clip, state);

    wiring += stop_btn.onPress([this, &host] {
        if (host.Fmp3StopAndPlay()) showPaused(true);
    });
    wiring += play_btn.onPress([this, &host] {
        if (host.Fmp3StopAndPlay()) showPaused(false);
    });
    wiring += clip.child("prev_btn").onPress([&host] { host.FprevQues(); });
    wiring += clip.child("next_btn").onPress([&host] { host.FnextQues(); });
}

void QuestionControl::showPaused(bool paused) {
    stop_btn.setVisible(!paused);
    play_btn.setVisible(paused);
}

}  // namespace vovo
