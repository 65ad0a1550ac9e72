#include "steps/common/PassLoop.h"

#include "steps/common/StepEnd.h"

namespace vovo {

PassLoop::PassLoop(MainShell& shell, Clip& clip, LessonMovieHost& host, const Programme& programme,
                   std::function<void(int pass)> start)
    : pass(programme.firstPass(shell.state)) {
    constexpr int setUpFrame = 2;
    const int decisionFrame = clip.totalFrames() - 1;
    const int waitingFrame = decisionFrame - 2;

    wiring += clip.onFrame(setUpFrame, [this, &clip, start = std::move(start)] {
        clip.stop();
        start(pass);
    });
    wiring += host.loaded.connect([&clip](LessonMovie&) { clip.play(); });
    wiring += clip.onFrame(waitingFrame, [&clip, &host] {
        if (host.movieMc()) clip.stop();
    });
    wiring += host.completed.connect([&clip] { clip.play(); });
    wiring += clip.onFrame(decisionFrame, [this, &shell, &clip, &programme] {
        if (!programme.goesOn(shell.state, pass)) return;
        ++pass;
        clip.gotoAndPlay(setUpFrame);
    });
    wiring += endOnLastFrame(shell, clip);
}

}  // namespace vovo
