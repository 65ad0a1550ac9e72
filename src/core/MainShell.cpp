/*
 * Keeps at most one clip, `mc`, on the shell's timeline and ties its life to a range of frames.
 * `placeStep` builds on `placeMc`, which first clears the previous clip through `removeMc`; a
 * handler on every frame does the same once the timeline has left the range.
 */
#include "core/MainShell.h"

namespace vovo {

MainShell::MainShell(Stage& stage, Configuration given)
    : stage(stage),
      configuration(std::move(given)),
      clip(stage.root().add(stage.make("MainShell"))),
      weekDataLoader(stage.load, state, weekData),
      movies(stage.load, configuration.movieKey),
      sessionLog(stage.load, movies, configuration.contentServer),
      loading_mc(clip.clip("loading_mc")),
      music(stage, state) {
    mcLifetime = clip.onEveryFrame([this] {
        if (mc && !mcStay.includes(clip)) removeMc();
    });
}

MainShell::~MainShell() {
    // The step goes first, while the shell that it was given is still whole.
    stage.handle([this] { clip.remove(); });
}

bool MainShell::isOn(std::string_view scene, int frame) const {
    return clip.currentScene() == scene && clip.currentFrame() == frame;
}

Clip& MainShell::placeMc(std::string_view symbol, int lastFrame) {
    removeMc();
    mc = clip.add(stage.make(symbol), &clip.child("mc_depth"));
    mc->setName("mc");
    mcStay = {clip.currentScene(), clip.currentFrame(), lastFrame};
    return *mc;
}

void MainShell::placeStep(const StepKind& kind) {
    Clip& stepClip = placeMc(kind.symbol, clip.currentFrame());
    currentStep = &stepClip.attach(kind.make(*this, stepClip));
    stepClip.runFrameScripts();
}

void MainShell::removeMc() {
    if (!mc) return;
    // `currentStep` is emptied before `FremoveEvent` runs, so `step()` already gives null to
    // whatever that calls.
    if (LessonStep* leaving = std::exchange(currentStep, nullptr)) leaving->FremoveEvent();
    music.stop();
    mc->remove();
}

void MainShell::FexitApp() {
    if (exiting) return;
    exiting = true;
    // Whichever comes first, the logout's answer or the deadline, closes the application.
    const auto exit = [this] {
        if (!exitDeadline) return;
        exitDeadline.cancel();
        stage.platform.system.exit();
    };
    // The deadline must be set before the logout: with no log movie, `Flogout` calls `exit` at
    // once, and `exit` does nothing without a running deadline.
    exitDeadline = stage.every(std::chrono::seconds(1), exit);
    sessionLog.Flogout(exit);
}

bool MainShell::Stay::includes(const Clip& timeline) const {
    const int frame = timeline.currentFrame();
    // Both ends count: a step placed on frame 3 has 3 as first and last, and goes at frame 4.
    return timeline.currentScene() == scene && first <= frame && frame <= last;
}

}  // namespace vovo
