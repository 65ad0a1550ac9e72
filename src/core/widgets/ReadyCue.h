// The "Ready!" before a sentence is spoken along: `e_mc`.
#pragma once

#include "stage/Clip.h"

namespace vovo {

/// The players watch its clip's frame; it plays once and then rests on frame 1.
class ReadyCue {
public:
    explicit ReadyCue(Clip& clip)
        : clip(clip), script(clip.onFrame(6, [&clip] { clip.dispatch("NO_ACTION_EVENT"); })) {}

    void play() { clip.gotoAndPlay(2); }
    bool isShowing() const { return clip.currentFrame() > 1; }

    Clip& clip;

private:
    Handle script;
};

}  // namespace vovo
