// The film of one phonics unit.
#pragma once

#include "movie/MovieFile.h"
#include "movie/MovieStars.h"

namespace vovo {

/// `clip` dispatches "complete" on its last frame, and stays there. Its sounds end with a stop of
/// all sounds.
class PhonicsMovie {
public:
    /// Adds a movie of kind `phonics` on top of `parent`, standing on its frame 1. It fills the
    /// stage below the control bar, and lives as long as its clip.
    static PhonicsMovie& addTo(Clip& parent, const MovieFile& file);
    PhonicsMovie(Clip& clip, const MovieFile& file);

    Clip& clip;
    MovieStars stars;

    /// Plays it from its frame 2, with the stars moved to their place on the screen.
    void start();
    void pause();
    void resume();
    bool isPlaying() const { return clip.isPlaying(); }

private:
    Handles wiring;
};

}  // namespace vovo
