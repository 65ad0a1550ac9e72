// The opening film of a day's lesson.
#pragma once

#include "movie/MovieFile.h"

namespace vovo {

/// `clip` dispatches "complete" on its last frame, and stays there.
class IntroMovie {
public:
    /// Adds a movie of kind `intro` on top of `parent`, playing. It lives as long as its clip.
    static IntroMovie& addTo(Clip& parent, const MovieFile& file);
    explicit IntroMovie(Clip& clip);

    Clip& clip;

    /// Holds all that moves or sounds in it, its `caption_mc` too.
    void pause();
    void resume();
    bool isPlaying() const { return clip.isPlaying(); }

private:
    Handle ending;
};

}  // namespace vovo
