// The listen, record and own-voice buttons of a shadowing step. A stop button takes the place of
// the button whose work it ends.
#pragma once

#include "stage/Clip.h"

namespace vovo {

class VoiceButtons {
public:
    /// The button that a ring invites the learner to press next.
    enum class Hint { none, listen, record, play };

    explicit VoiceButtons(Clip& step);

    /// Either way, it ends the hint.
    void showRecording(bool recording);
    void showPlaying(bool playing);
    void showHint(Hint hint);

    Clip& native_btn;
    Clip& record_btn;
    Clip& recordStop_btn;
    Clip& my_voice_btn;
    Clip& my_voice_stop_btn;
};

}  // namespace vovo
