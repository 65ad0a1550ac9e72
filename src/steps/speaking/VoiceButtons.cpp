#include "steps/speaking/VoiceButtons.h"

#include <cmath>

#include "stage/Stage.h"

namespace vovo {

VoiceButtons::VoiceButtons(Clip& step)
    : record_btn(step.clip("record_btn")),
      recordStop_btn(step.clip("recordStop_btn")),
      my_voice_btn(step.clip("my_voice_btn")),
      my_voice_stop_btn(step.clip("my_voice_stop_btn")),
      record_frame_mc(record_btn.clip("record_frame_mc")),
      play_frame_mc(my_voice_btn.clip("play_frame_mc")),
      level_mc(recordStop_btn.child("level_mc")) {
    showRecording(false);
    showPlaying(false);
    showPlayHint(false);
}

void VoiceButtons::showRecording(bool recording) {
    record_btn.setVisible(!recording);
    recordStop_btn.setVisible(recording);
    showRecordHint(false);
    metering.cancel();
    if (!recording) return;
    showPlayHint(false);
    metering = level_mc.onEnterFrame([this] {
        const double loudness = std::sqrt(level_mc.stage().microphone.activityLevel() / 100);
        level_mc.setScale(std::lerp(level_mc.pose().scaleX, 1 + loudness * 0.4, 0.5));
    });
}

void VoiceButtons::showPlaying(bool playing) {
    my_voice_btn.setVisible(!playing);
    my_voice_stop_btn.setVisible(playing);
}

void VoiceButtons::setHint(Clip& hint, bool show) {
    hint.setVisible(show);
    show ? hint.gotoAndPlay(1) : hint.gotoAndStop(1);
}

}  // namespace vovo
