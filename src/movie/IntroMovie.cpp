/*
 * Adds the film's root clip to a parent, attaches the controlling object to it, and pauses or
 * resumes all inside it together.
 */
#include "movie/IntroMovie.h"

#include "movie/WholeTimeline.h"

namespace vovo {

IntroMovie& IntroMovie::addTo(Clip& parent, const MovieFile& file) {
    Clip& root = parent.add(file.makeRoot(parent.stage()));
    return root.attach<IntroMovie>(root);
}

IntroMovie::IntroMovie(Clip& clip) : clip(clip), ending(completeAtEnd(clip)) {
    clip.play();
}

void IntroMovie::pause() {
    pauseWhole(clip);
}

void IntroMovie::resume() {
    resumeWhole(clip);
}

}  // namespace vovo
