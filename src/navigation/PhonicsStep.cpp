/*
 * Plays the phonics movie of each pass by steering the step's clip between fixed frames. Frame 2
 * halts the clip and loads a movie, the loaded movie sets the clip going again, and the movie's
 * "complete" event sends it on towards frame 21. That frame either returns to frame 2 for another
 * pass or lets the clip reach frame 22, where the shell's timeline moves on. reviewNum counts the
 * passes from 1, and movieMc is null while no movie is in place.
 */
#include "navigation/PhonicsStep.h"

#include "core/ContentPaths.h"
#include "navigation/PhonicsUnits.h"

namespace vovo {
namespace {

namespace stepFrame {
constexpr int pass = 2;
/// It waits here while the movie plays.
constexpr int playing = 12;
constexpr int passEnd = 21;
constexpr int last = 22;
}  // namespace stepFrame

}  // namespace

PhonicsStep::PhonicsStep(MainShell& shell, Clip& clip)
    : shell(shell), clip(clip), movie_loader_mc(clip.clip("movie_loader_mc")) {
    wiring += clip.onFrame(1, [this] { reviewNum = 1; });
    wiring += clip.onFrame(stepFrame::pass, [this] { loadPass(); });
    wiring += clip.onFrame(stepFrame::passEnd, [this, &shell, &clip] {
        shell.stage.sounds.stopAll();
        if (reviewNum >= passCount(shell.state, ReviewRotation::sixPass)) return;
        ++reviewNum;
        clip.gotoAndPlay(stepFrame::pass);
    });
    wiring += clip.onFrame(stepFrame::last, [&shell, &clip] {
        clip.stop();
        shell.clip.play();
    });
}

void PhonicsStep::loadPass() {
    clip.stop();
    unload();
    const SessionState& state = shell.state;
    const PhonicsPass pass = phonicsPass(state, reviewNum);
    const std::string path =
        fmt::format("{}/phonics/Level{}/Phonics_{}_{}", contentRoot(state),
                    toString(state.choiceLevel), pass.nMonth, toString(pass.folderName));
    if (state.isTablet()) shell.loading_mc.show();
    loading = shell.movies.load(
        path, {MovieKind::phonics},
        [this](const Result<MovieFile>& file) {
            // A tablet has shown the display already; on the remote's device it comes now.
            file ? FloadComplete(*file) : shell.loading_mc.show();
        },
        shell.loading_mc.Floading());
}

void PhonicsStep::FloadComplete(const MovieFile& file) {
    loading.cancel();
    shell.loading_mc.hide();
    shell.music.FloadBGM();
    movieMc = &PhonicsMovie::addTo(movie_loader_mc, file);
    completing = movieMc->clip.on("complete", [this] { passEnded(); });
    movieMc->start();
    clip.play();
}

// The jump lands past the waiting frame even if the movie ends early: from frame 5 as from 12 the
// clip goes to 13, while from 15 it goes to 16 and not back.
void PhonicsStep::passEnded() {
    completing.cancel();
    clip.gotoAndPlay(std::max(clip.currentFrame(), stepFrame::playing) + 1);
}

std::optional<bool> PhonicsStep::moviePlaying() const {
    return movieMc ? std::optional(movieMc->isPlaying()) : std::nullopt;
}

void PhonicsStep::Fstop() {
    if (!movieMc) return;
    movieMc->pause();
    shell.music.setPaused(true);
}

void PhonicsStep::Fplay() {
    if (!movieMc) return;
    movieMc->resume();
    shell.music.setPaused(false);
}

void PhonicsStep::FremoveEvent() {
    unload();
    shell.stage.sounds.stopAll();
}

// Both handles are cancelled first, so that neither a late load nor a late "complete" acts on a
// cleared step. It also runs before the first pass, hence the null test.
void PhonicsStep::unload() {
    loading.cancel();
    completing.cancel();
    if (movieMc) movieMc->clip.gotoAndStop(1);
    movieMc = nullptr;
    movie_loader_mc.removeChildren();
}

}  // namespace vovo
