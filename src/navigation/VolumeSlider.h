// The control bar's slider for the volume of all sound.
#pragma once

#include "core/SessionState.h"
#include "stage/Clip.h"

namespace vovo {

class VolumeSlider {
public:
    VolumeSlider(Clip& clip, SessionState& state);

private:
    void FvolDown();
    void FvolMove();
    void FvolUp();

    Stage& stage;
    SessionState& state;
    Node& bar_mc;
    Node& fill_mc;
    Handle pressing;
    Handles dragging;
};

}  // namespace vovo
