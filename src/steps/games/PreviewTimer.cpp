/*
 * Moves a bar frame by frame for the preview and calls back at its end; `show` has to come before
 * `start`, which does not make the timer visible itself.
 */
#include "steps/games/PreviewTimer.h"

namespace vovo {

constexpr int readySec = 5;
constexpr int frameRateNum = 30;
// 5 times 30 gives 150 frames, which is five seconds at 30 frames a second.
constexpr int previewFrames = readySec * frameRateNum;

PreviewTimer::PreviewTimer(Clip& timer_mc, Clip& timer_icon)
    : timer_mc(timer_mc),
      timer_icon(timer_icon),
      bar_mc(timer_mc.child("bar_mc")),
      timerSpeed(timer_mc.child("size_mc").width() / previewFrames) {
    hide();
}

void PreviewTimer::show() {
    timer_mc.show();
    timer_icon.show();
}

void PreviewTimer::start(std::function<void()> over) {
    timer_icon.gotoAndPlay(2);
    running = timer_mc.onEnterFrame([this, over = std::move(over), frameNum = 0]() mutable {
        // If `size_mc` is 300 wide, the bar moves 2 to the left per frame and stands at -300 on
        // frame 150.
        bar_mc.setX(-timerSpeed * ++frameNum);
        if (frameNum < previewFrames) return;
        hide();
        over();
    });
}

void PreviewTimer::hide() {
    running.cancel();
    bar_mc.setX(0);
    timer_mc.hide();
    timer_icon.hide();
    timer_icon.gotoAndStop(1);
}

}  // namespace vovo
