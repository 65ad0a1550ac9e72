/*
 * Switches the buttons of a shadowing step between their start and stop forms and moves the hint
 * ring among them. Recording and playing are switched separately, and only the recording switch
 * clears the hint.
 */
#include "steps/speaking/VoiceButtons.h"

namespace vovo {

VoiceButtons::VoiceButtons(Clip& step)
    : native_btn(step.clip("native_btn")),
      record_btn(step.clip("record_btn")),
      recordStop_btn(step.clip("recordStop_btn")),
      my_voice_btn(step.clip("my_voice_btn")),
      my_voice_stop_btn(step.clip("my_voice_stop_btn")) {
    showRecording(false);
    showPlaying(false);
}

void VoiceButtons::showRecording(bool recording) {
    record_btn.setVisible(!recording);
    recordStop_btn.setVisible(recording);
    showHint(Hint::none);
}

void VoiceButtons::showPlaying(bool playing) {
    my_voice_btn.setVisible(!playing);
    my_voice_stop_btn.setVisible(playing);
}

// Sets all three rings on each call, so at most one is lit.
void VoiceButtons::showHint(Hint hint) {
    const auto show = [](Clip& ring, bool shown) {
        ring.setVisible(shown);
        // A hidden ring is parked on frame 1 instead of running on unseen.
        shown ? ring.gotoAndPlay(1) : ring.gotoAndStop(1);
    };
    show(native_btn.clip("listen_frame_mc"), hint == Hint::listen);
    show(record_btn.clip("record_frame_mc"), hint == Hint::record);
    show(my_voice_btn.clip("play_frame_mc"), hint == Hint::play);
}

}  // namespace vovo
