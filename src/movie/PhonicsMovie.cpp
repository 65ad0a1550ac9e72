/*
 * Plays a phonics movie from frame 2 to its end, and fires the star burst on the frames that its
 * timing table names. The slot loads a movie, tells its caller whether it could be read, adds it
 * to the holder, listens for its end and then starts it. A new load first unloads whatever the
 * slot had.
 */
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

void PhonicsMovieSlot::load(const std::string& path, const Loader::Progress& progress,
                            std::function<void(bool readable)> arrived,
                            std::function<void()> complete) {
    unload();
    loading = movies.load(
        path, {MovieKind::phonics},
        [this, arrived = std::move(arrived),
         complete = std::move(complete)](const Result<MovieFile>& file) {
            // Let go first, so that the load no longer counts as under way when `arrived` runs.
            loading.cancel();
            arrived(static_cast<bool>(file));
            if (!file) return;
            movieMc = &PhonicsMovie::addTo(holder, *file);
            completing = movieMc->clip.on("complete", [this, complete] {
                completing.cancel();
                complete();
            });
            movieMc->start();
        },
        progress);
}

void PhonicsMovieSlot::unload() {
    loading.cancel();
    completing.cancel();
    if (movieMc) movieMc->clip.gotoAndStop(1);
    // The PhonicsMovie lives only as long as its clip, so the pointer is cleared before the holder
    // drops its children.
    movieMc = nullptr;
    holder.removeChildren();
}

}  // namespace vovo
