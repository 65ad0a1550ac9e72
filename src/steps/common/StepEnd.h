// How every step that ends by itself hands back to the shell.
#pragma once

#include "core/MainShell.h"

namespace vovo {

inline Handle endOnLastFrame(MainShell& shell, Clip& step) {
    return step.onFrame(step.totalFrames(), [&shell, &step] {
        step.stop();
        shell.clip.play();
    });
}

}  // namespace vovo
