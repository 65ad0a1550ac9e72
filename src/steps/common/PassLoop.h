// A player's own timeline: it sets a pass up on frame 2, waits while the movie plays, and then
// goes back for the next pass or hands over to the shell on its last frame.
#pragma once

#include "steps/common/LessonMovieHost.h"

namespace vovo {

class PassLoop {
public:
    struct Plan {
        const Programme& programme;
        Lesson lesson{};
        int waitingFrame = 5;
        /// Where the timeline goes on after the last pass, if not from the waiting frame.
        std::optional<int> closingFrame{};
    };

    /// `start` has the host load the pass.
    PassLoop(MainShell& shell, Clip& clip, LessonMovieHost& host, const Plan& plan,
             std::function<void(LessonPass)> start);

private:
    int pass;
    bool goesOn = false;
    Handles wiring;
};

}  // namespace vovo
