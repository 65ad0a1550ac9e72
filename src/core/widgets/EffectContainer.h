// Where a step shows praise and wrong answers: `effect_mc`.
#pragma once

#include "stage/Clip.h"

namespace vovo {

/// Whenever it returns to idle, by itself or by `reset`, the full container dispatches "effect_end"
/// and then "effectCompleteEvent" on its clip; the variant only the second. While a long praise
/// shows, the child `mc` is the praise, which dispatches an "effect_end" of its own.
class EffectContainer {
public:
    explicit EffectContainer(Clip& clip);

    /// One of three, by chance. The one that is showing already goes on and does not start again.
    void praise();
    void wrong();
    void reset();
    /// Holds what is showing. Each of the moves above ends the pause.
    void setPaused(bool paused) { clip.setHeld(paused); }

    Clip& clip;

private:
    void show(int frame);

    Handle script;
};

}  // namespace vovo
