// A won star's flight to the counter, where it sets off the burst: `star_effect_mc`.
#pragma once

#include "core/widgets/StarBurst.h"

namespace vovo {

/// That of the word cards dispatches "starMoveComplete" on its clip at the end. That of the
/// activities stays on its last frame until it is reset.
class StarMove {
public:
    StarMove(Clip& clip, StarBurst& burst, StarCounter& counter);

    void play();
    void reset() { clip.gotoAndStop(1); }

    Clip& clip;

private:
    int startFrame = 1;
    Handles wiring;
};

}  // namespace vovo
