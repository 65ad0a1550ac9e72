// Plays a sentence as often as the learner asks, with a gap between the plays, and pauses anywhere.
#pragma once

#include "stage/FrameWait.h"
#include "stage/Stage.h"
#include "steps/common/RepeatCount.h"

namespace vovo {

/// Each play is fetched anew: the cycle signals `playDue`, and the step loads and shows what it
/// likes, calls `FloadSound`, and then `play`.
class SentenceCycle {
public:
    /// The count is read at the end of each play.
    SentenceCycle(Clip& step, const RepeatCount& count)
        : stage(step.stage()), count(count), wait(step) {}

    /// Stops, and signals the first play at once.
    void start();
    /// Drops the sound, its load and any wait, and counts the plays from the first. A pause stays.
    void stop();

    /// After a failed load there is no sound, and a play does nothing.
    void FloadSound(const std::string& address, std::function<void(bool loaded)> settled);
    /// One counted frame from now.
    void play();
    /// All plays in one go instead, with nothing to follow unless a pause breaks them off.
    void playBackToBack();
    /// Silences everything, and plays the sound outside the count and the pause.
    void listenAgain(int plays);

    /// A gap of the step's own, such as before the next sentence, which a pause holds too.
    void after(int frames, std::function<void()> then) { wait.start(frames, std::move(then)); }

    /// Loads go on during a pause, but nothing starts to play.
    void setPaused(bool paused);
    bool isPaused() const { return wait.isPaused(); }

    Signal<> playDue;
    /// The last play has ended.
    Signal<> finished;

private:
    void playFrom(double milliseconds);
    void FsoundPlayEnd();

    Stage& stage;
    const RepeatCount& count;
    FrameWait wait;
    Handle loading;
    Sound snd;
    Channel sh;
    Channel extraPlay;
    /// Where a pause broke the sound off.
    std::optional<double> sndPosition;
    int nowRepeatNum = 0;
};

}  // namespace vovo
