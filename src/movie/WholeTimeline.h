// A timeline that plays once through, and is paused together with everything inside it.
#pragma once

#include "stage/Clip.h"

namespace vovo {

/// On its last frame the clip stops and dispatches "complete".
inline Handle completeAtEnd(Clip& clip) {
    return clip.onFrame(clip.totalFrames(), [&clip] {
        clip.stop();
        clip.dispatch("complete");
    });
}

inline void pauseWhole(Clip& clip) {
    clip.stop();
    clip.setHeld(true);
}

/// One that has ended does not start again.
inline void resumeWhole(Clip& clip) {
    clip.setHeld(false);
    if (clip.currentFrame() < clip.totalFrames()) clip.play();
}

}  // namespace vovo
