// The fanfare, the confetti and the cheer at the end of a game: `con_snd`.
#pragma once

#include "stage/Clip.h"

namespace vovo {

/// Dispatches "complete" on its clip when it has played.
class Congratulation {
public:
    explicit Congratulation(Clip& clip);

    void play() { clip.gotoAndPlay(2); }

    Clip& clip;

private:
    Handles wiring;
};

}  // namespace vovo
