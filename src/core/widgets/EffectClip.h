// A praise, the wrong-answer sound or the corner mascots: it plays once on a frame of the clip
// around it, and then sends that clip back to its idle frame.
#pragma once

#include "stage/Clip.h"

namespace vovo {

/// A long praise dispatches "effect_end" on its clip first, while it is still in place.
class EffectClip {
public:
    explicit EffectClip(Clip& clip);

private:
    Handle ending;
};

}  // namespace vovo
