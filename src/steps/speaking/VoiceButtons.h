// The record and own-voice buttons of a speaking step. Each has its stop button in the same place.
#pragma once

#include "stage/Clip.h"

namespace vovo {

class VoiceButtons {
public:
    explicit VoiceButtons(Clip& step);

    /// While the microphone is listening, a ring around the stop button follows the voice.
    void showRecording(bool recording);
    void showPlaying(bool playing);
    /// Invites the learner to record.
    void showRecordHint(bool show) { setHint(record_frame_mc, show); }
    /// Invites the learner to listen again.
    void showPlayHint(bool show) { setHint(play_frame_mc, show); }

    Clip& record_btn;
    Clip& recordStop_btn;
    Clip& my_voice_btn;
    Clip& my_voice_stop_btn;

private:
    static void setHint(Clip& hint, bool show);

    Clip& record_frame_mc;
    Clip& play_frame_mc;
    Node& level_mc;
    Handle metering;
};

}  // namespace vovo
