#include "movie/PhonicsMovie.h"

#include "movie/WholeTimeline.h"

namespace vovo {

PhonicsMovie& PhonicsMovie::addTo(Clip& parent, const MovieFile& file) {
    Clip& root = parent.add(file.makeRoot(parent.stage()));
    return root.attach<PhonicsMovie>(root, file);
}

PhonicsMovie::PhonicsMovie(Clip& clip, const MovieFile& file) : clip(clip), stars(clip) {
    clip.stop();
    wiring += completeAtEnd(clip);
    for (const int frame : file.timing.stars) {
        wiring += clip.onFrame(frame, [this] { stars.star_e_mc.gotoAndPlay(2); });
    }
}

void PhonicsMovie::start() {
    clip.gotoAndPlay(2);
    stars.moveLeft();
}

void PhonicsMovie::pause() {
    pauseWhole(clip);
}

void PhonicsMovie::resume() {
    resumeWhole(clip);
}

}  // namespace vovo
