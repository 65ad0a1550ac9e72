#include "core/widgets/AnswerClock.h"

namespace vovo {

constexpr int timeOverFrame = 119;

AnswerClock::AnswerClock(Clip& clip) : clip(clip) {
    timeOver = clip.onFrame(timeOverFrame, [&clip] { clip.dispatch("timeSndCompleteEvent"); });
    reset();
}

void AnswerClock::start() {
    clip.show();
    clip.gotoAndPlay(2);
    setPaused(false);
}

void AnswerClock::reset() {
    clip.hide();
    clip.gotoAndStop(1);
    setPaused(false);
}

}  // namespace vovo
