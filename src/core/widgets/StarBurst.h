// The sparkle on the star counter that adds one star to it: `star_e_mc`.
#pragma once

#include "core/widgets/StarCounter.h"

namespace vovo {

/// All but the counting burst dispatch "complete" on their clip when they have played.
class StarBurst {
public:
    StarBurst(Clip& clip, StarCounter& counter);

    void play() { clip.gotoAndPlay(2); }
    void reset() { clip.gotoAndStop(1); }

    Clip& clip;

private:
    Handles wiring;
};

}  // namespace vovo
