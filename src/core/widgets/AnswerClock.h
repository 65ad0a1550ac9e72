// The four seconds that a quiz gives for an answer: `timer_mc`.
#pragma once

#include "stage/Clip.h"

namespace vovo {

/// Dispatches "timeSndCompleteEvent" on its clip, once, when the time is over.
class AnswerClock {
public:
    /// It begins hidden and stopped.
    explicit AnswerClock(Clip& clip);

    void start();
    /// Hides it and winds it back.
    void reset();
    /// Holds the hand and the ticking. `start` and `reset` end the pause.
    void setPaused(bool paused) { clip.setHeld(paused); }

    Clip& clip;

private:
    Handle timeOver;
};

}  // namespace vovo
