// The star burst and the star counter that a movie brings with it.
#pragma once

#include "stage/Clip.h"

namespace vovo {

/// The burst raises the counter as it passes `countFrame`, and dispatches "complete" at its end.
class MovieStars {
public:
    static constexpr int countFrame = 24;

    explicit MovieStars(Clip& movie);
    MovieStars(const MovieStars&) = delete;

    Clip& star_e_mc;
    Clip& start_txt_move_mc;

    /// Moves both 60 to the left, where most hosts want them.
    void moveLeft();

private:
    int won = 0;
    Handles wiring;
};

}  // namespace vovo
