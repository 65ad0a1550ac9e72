/*
 * Plays the intro movie inside the step's clip. The clip halts while the movie loads, runs on to
 * the waiting frame, and halts there until the movie reports its end. `movieMc` is set only
 * between those two moments, and the waiting frame and the pause controls depend on it.
 */
#include "steps/video/IntroStep.h"

#include "core/ContentPaths.h"
#include "steps/common/StepEnd.h"

namespace vovo {
namespace {

constexpr int loadingFrame = 2;
constexpr int waitingFrame = 16;

}  // namespace

IntroStep::IntroStep(MainShell& shell, Clip& clip)
    : shell(shell),
      clip(clip),
      movie_loader_mc(clip.clip("movie_loader_mc")),
      perMc(clip.add(shell.stage.make("perCls"))) {
    perMc.setName("perMc");
    wiring += clip.onFrame(loadingFrame, [this] { FloadMovie(); });
    wiring += clip.onFrame(waitingFrame, [this, &clip] {
        // If the movie has already ended by this frame, the clip must not stop, as no further
        // event would start it again.
        if (movieMc) clip.stop();
    });
    wiring += endOnLastFrame(shell, clip);
}

void IntroStep::FloadMovie() {
    clip.stop();
    loading = shell.movies.load(contentRoot(shell.state) + "/etc/intro/intro", {MovieKind::intro},
                                [this](const Result<MovieFile>& file) {
                                    if (file) FloadComplete(*file);
                                });
}

void IntroStep::FloadComplete(const MovieFile& file) {
    perMc.hide();
    movieMc = &IntroMovie::addTo(movie_loader_mc, file);
    wiring += movieMc->clip.on("complete", [this] {
        movieMc = nullptr;
        clip.play();
    });
    clip.play();
}

std::optional<bool> IntroStep::moviePlaying() const {
    return movieMc ? std::optional(movieMc->isPlaying()) : std::nullopt;
}

void IntroStep::Fstop() {
    if (movieMc) movieMc->pause();
}

void IntroStep::Fplay() {
    if (movieMc) movieMc->resume();
}

void IntroStep::FremoveEvent() {
    loading.cancel();
    // The pointer is cleared before the children are removed, so that it does not outlive the
    // movie it points to.
    movieMc = nullptr;
    movie_loader_mc.removeChildren();
    clip.stop();
}

}  // namespace vovo
