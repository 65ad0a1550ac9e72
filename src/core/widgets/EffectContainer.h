// Where a step shows praise and wrong answers: `effect_mc`.
#pragma once

#include "stage/Clip.h"

namespace vovo {

/// Whenever it returns to idle, by itself or by `reset`, the full container dispatches "effect_end"
/// and then "effectCompleteEvent" on its clip; the variant only the second.
class EffectContainer {
public:
    explicit EffectContainer(Clip& clip);
    EffectContainer(const EffectContainer&) = delete;

    /// One of three, by chance. The one that is showing already goes on and does not start again.
    void praise();
    void wrong();
    void reset();
    /// Holds what is showing. Each of the moves above ends the pause.
    void setPaused(bool paused) { clip.setHeld(paused); }

    Clip& clip;
    /// A long praise has come to its end, while it still stands in place. Every move of the
    /// container drops the listeners, so that one hears only the praise that it was added for.
    Signal<> praiseEnded;

private:
    void show(int frame);

    Handle script;
    Handle praising;
};

}  // namespace vovo
