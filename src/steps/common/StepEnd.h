// The last frames of a step: going back for a further pass, and handing back to the shell; and a
// step that cannot go on.
#pragma once

#include <utility>

#include "core/MainShell.h"

namespace vovo {

/// On `frame`, a review month with passes left raises `reviewNum` and plays from `passFrame` again.
inline Handle repeatForReview(MainShell& shell, Clip& step, int frame, int passFrame,
                              int& reviewNum, ReviewRotation form = ReviewRotation::sixPass) {
    return step.onFrame(frame, [&shell, &step, passFrame, &reviewNum, form] {
        if (reviewNum >= passCount(shell.state, form)) return;
        ++reviewNum;
        step.gotoAndPlay(passFrame);
    });
}

inline Handle endOnLastFrame(MainShell& shell, Clip& step) {
    return step.onFrame(step.totalFrames(), [&shell, &step] {
        step.stop();
        shell.clip.play();
    });
}

/// A load failed that the step cannot do without and has nothing in place of: it waits for good,
/// and says so with the shell's loading display rather than a still page whose buttons do nothing.
/// The control bar stays above it, and leaving the step takes it away.
inline void waitOnLoadingDisplay(MainShell& shell) {
    shell.loading_mc.show();
}

/// The same, where the step may still go on once the learner chooses another item or language:
/// the display shows until then.
class FailedLoadWait {
public:
    explicit FailedLoadWait(MainShell& shell) : shell(shell) {}

    void begin() {
        waiting = true;
        waitOnLoadingDisplay(shell);
    }
    /// Hides the display only if the wait showed it.
    void end() {
        if (std::exchange(waiting, false)) shell.loading_mc.hide();
    }

private:
    MainShell& shell;
    bool waiting = false;
};

}  // namespace vovo
