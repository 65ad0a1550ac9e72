// The last frames of a step: going back for a further pass, and handing back to the shell.
#pragma once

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

}  // namespace vovo
