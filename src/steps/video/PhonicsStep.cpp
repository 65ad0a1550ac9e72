/*
 * Plays one phonics movie per pass, inside a clip that loops for review. Entering frame 2 halts
 * the clip and loads the movie chosen by `reviewNum`; a readable movie sets the clip going again
 * with the background music. The movie's end sends the clip past its waiting frame towards frame
 * 21, where the sounds stop and the next pass or the end of the step follows.
 */
#include "steps/video/PhonicsStep.h"

#include "core/ContentPaths.h"
#include "steps/common/StepEnd.h"

namespace vovo {
namespace {

namespace stepFrame {
constexpr int pass = 2;
/// It waits here while the movie plays.
constexpr int playing = 12;
constexpr int passEnd = 21;
}  // namespace stepFrame

}  // namespace

PhonicsStep::PhonicsStep(MainShell& shell, Clip& clip)
    : shell(shell), clip(clip), loader(shell.movies, clip.clip("movie_loader_mc")) {
    // A clip that starts again from frame 1 begins with the first pass.
    wiring += clip.onFrame(1, [this] { reviewNum = 1; });
    wiring += clip.onFrame(stepFrame::pass, [this] { loadPass(); });
    wiring += clip.onFrame(stepFrame::passEnd, [&shell] { shell.stage.sounds.stopAll(); });
    wiring += repeatForReview(shell, clip, stepFrame::passEnd, stepFrame::pass, reviewNum,
                              ReviewRotation::phonics);
    wiring += endOnLastFrame(shell, clip);
}

void PhonicsStep::loadPass() {
    clip.stop();
    const SessionState& state = shell.state;
    const ContentPass pass = ReviewMonthRule(state, ReviewRotation::phonics, reviewNum);
    const std::string path = phonicsMovieBelow(contentRoot(state), state.choiceLevel.number,
                                               phonicsMovieName(pass.nMonth, pass.folderName));
    if (state.isTablet()) shell.loading_mc.show();
    loader.load(
        path, shell.loading_mc.Floading(),
        [this](bool readable) {
            // A tablet has shown the display already; on the remote's device it comes now.
            readable ? FloadComplete() : waitOnLoadingDisplay(shell);
        },
        [this] { passEnded(); });
}

void PhonicsStep::FloadComplete() {
    shell.loading_mc.hide();
    shell.music.FloadBGM();
    clip.play();
}

void PhonicsStep::passEnded() {
    // The movie may end before the clip has reached frame 12. From frame 5 the clip jumps to 13,
    // since playing on from 6 would leave it waiting at 12 for an end that has passed. From frame
    // 15 it goes to 16.
    clip.gotoAndPlay(std::max(clip.currentFrame(), stepFrame::playing) + 1);
}

std::optional<bool> PhonicsStep::moviePlaying() const {
    const PhonicsMovie* movie = loader.movie();
    return movie ? std::optional(movie->isPlaying()) : std::nullopt;
}

void PhonicsStep::Fstop() {
    // Without a movie the music is left alone too, so both pause and resume together.
    if (!loader.movie()) return;
    loader.movie()->pause();
    shell.music.setPaused(true);
}

void PhonicsStep::Fplay() {
    if (!loader.movie()) return;
    loader.movie()->resume();
    shell.music.setPaused(false);
}

void PhonicsStep::FremoveEvent() {
    loader.unload();
    shell.stage.sounds.stopAll();
}

}  // namespace vovo
