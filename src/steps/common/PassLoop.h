// A player's own timeline: it sets a pass up on frame 2, waits while the movie plays, and then
// goes back for the next pass or hands over to the shell on its last frame.
#pragma once

#include "steps/common/LessonMovieHost.h"

namespace vovo {

class PassLoop {
public:
    /// `start` has the host load the pass.
    PassLoop(MainShell& shell, Clip& clip, LessonMovieHost& host, const Programme& programme,
             std::function<void(int pass)> start);

private:
    int pass;
    Handles wiring;
};

}  // namespace vovo
