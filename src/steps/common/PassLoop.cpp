/*
 * Ties the clip's frames to the host's signals, so that the timeline stands still while a pass
 * loads or plays. The handlers keep references to the shell, the clip, the host and the plan,
 * which must all outlive the loop.
 */
#include "steps/common/PassLoop.h"

#include "steps/common/StepEnd.h"

namespace vovo {

PassLoop::PassLoop(MainShell& shell, Clip& clip, LessonMovieHost& host, const Plan& plan,
                   std::function<void(LessonPass)> start)
    : pass(plan.programme.firstPass(shell.state)) {
    constexpr int setUpFrame = 2;
    const int decisionFrame = clip.totalFrames() - 1;

    wiring += clip.onFrame(setUpFrame, [this, &shell, &clip, &plan, start = std::move(start)] {
        clip.stop();
        start(plan.programme.describe(shell, plan.lesson, pass));
    });
    wiring += host.loaded.connect([&clip](LessonMovie&) { clip.play(); });
    wiring += clip.onFrame(plan.waitingFrame, [&clip, &host] {
        // A very short movie is over already.
        if (host.movieMc()) clip.stop();
    });
    wiring += host.completed.connect([this, &shell, &clip, &plan] {
        goesOn = plan.programme.goesOn(shell.state, pass);
        !goesOn&& plan.closingFrame ? clip.gotoAndPlay(*plan.closingFrame) : clip.play();
    });
    // One frame before the last, since the last one ends the step. After the final pass the
    // timeline simply runs on into it.
    wiring += clip.onFrame(decisionFrame, [this, &clip] {
        if (!goesOn) return;
        ++pass;
        clip.gotoAndPlay(setUpFrame);
    });
    wiring += endOnLastFrame(shell, clip);
}

}  // namespace vovo
