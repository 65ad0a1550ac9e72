// The number of stars that the learner has won in a step: `start_txt_move_mc`.
#pragma once

#include "stage/Clip.h"

namespace vovo {

class StarCounter {
public:
    explicit StarCounter(Clip& clip);

    /// A text that is no number counts as 0.
    int count() const;
    /// Never goes below 0.
    void add(int stars);

    /// Its bounce when a star is won.
    void play() { clip.gotoAndPlay(2); }
    /// Ends the bounce; the count stays.
    void reset() { clip.gotoAndStop(1); }

    Clip& clip;

private:
    TextField& star_txt;
};

}  // namespace vovo
