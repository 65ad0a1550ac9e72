/*
 * Loads the track and loops it on one channel, with a flag that carries a pause over the time of
 * loading.
 */
#include "core/BackgroundMusic.h"

#include "core/ContentPaths.h"

namespace vovo {

BackgroundMusic::BackgroundMusic(Stage& stage, const SessionState& state)
    : stage(stage), state(state), stopping(stage.sounds.stoppedAll.connect([this] { stop(); })) {}

void BackgroundMusic::FloadBGM() {
    // Comes before the academy test, so older music ends there too, and it clears an earlier
    // pause.
    stop();
    if (state.isAcademy()) return;
    loading = stage.load.sound(kindergartenRoot(state) + "/etc/mp3/BGM.mp3",
                               [this](const Result<Sound>& bgmSnd) {
                                   if (!bgmSnd) return;
                                   bgmSh = bgmSnd->play({.loops = 100});
                                   // Applies a pause that was asked for while the sound was
                                   // loading.
                                   setPaused(paused);
                               });
}

void BackgroundMusic::stop() {
    loading.cancel();
    bgmSh.stop();
    paused = false;
}

void BackgroundMusic::setPaused(bool pause) {
    paused = pause;
    pause ? bgmSh.pause() : bgmSh.resume();
}

}  // namespace vovo
