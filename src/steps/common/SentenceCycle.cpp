/*
 * Runs a loop of signal, load, short wait and play. playDue asks the step for the sound, playFrom
 * starts it, and its end takes FsoundPlayEnd either through a gap to the next playDue or to
 * finished. The step calls play only once its load has settled, since play uses whatever snd holds
 * by then.
 */
#include "steps/common/SentenceCycle.h"

namespace vovo {
namespace {

constexpr int mp3StartTermFrameNum = 1;
constexpr int repeatTermFrameNum = 10;

}  // namespace

void SentenceCycle::start() {
    stop();
    playDue();
}

void SentenceCycle::stop() {
    wait.cancel();
    loading.cancel();
    snd = {};
    sh.stop();
    extraPlay.stop();
    sndPosition.reset();
    nowRepeatNum = 0;
    stage.setFrameRate(standardFrameRate);
}

void SentenceCycle::FloadSound(const std::string& address, std::function<void(bool)> settled) {
    loading =
        stage.load.sound(address, [this, settled = std::move(settled)](const Result<Sound>& sound) {
            snd = sound ? *sound : Sound();
            settled(bool(sound));
        });
}

void SentenceCycle::play() {
    wait.start(mp3StartTermFrameNum, [this] { playFrom(0); });
}

void SentenceCycle::playBackToBack() {
    wait.start(mp3StartTermFrameNum, [this] {
        extraPlay.stop();
        sh = snd.play({.loops = count.totalRepeatNum()});
    });
}

void SentenceCycle::listenAgain(int plays) {
    stage.sounds.stopAll();
    extraPlay = snd.play({.loops = plays});
}

void SentenceCycle::setPaused(bool paused) {
    if (paused == isPaused()) return;
    wait.setPaused(paused);
    if (paused && sh.isPlaying()) {
        sndPosition = sh.position();
        sh.stop();
    } else if (const auto position = std::exchange(sndPosition, std::nullopt)) {
        // Only a sound that was broken off has a position. A pause during a wait leaves none, and
        // resuming then just lets the wait run on.
        stage.setFrameRate(standardFrameRate);
        playFrom(*position);
    }
}

void SentenceCycle::playFrom(double milliseconds) {
    extraPlay.stop();
    sh = snd.play({.startMs = milliseconds});
    sh.onEnd([this] { FsoundPlayEnd(); });
}

void SentenceCycle::FsoundPlayEnd() {
    // With a count of 3, the first two ends make this 1 and 2 and lead to a gap; the third sets it
    // back to 0 and signals finished.
    if (++nowRepeatNum < count.totalRepeatNum()) {
        wait.start(repeatTermFrameNum, [this] { playDue(); });
    } else {
        nowRepeatNum = 0;
        finished();
    }
}

}  // namespace vovo
