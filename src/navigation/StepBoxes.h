// The boxes of the step-choice panel: one for each step of the chosen day part.
#pragma once

#include "navigation/SceneList.h"
#include "stage/Clip.h"

namespace vovo {

/// The box that an arrow key leads to, among `len` boxes in two rows. Other keys lead nowhere.
int boxAfterKey(int box, int len, int code);

class StepBoxes {
public:
    /// Turns the panel to the frame of the course and the day part.
    StepBoxes(Clip& panel, const SessionState& state, const std::function<void(int box)>& chosen);

    int len() const { return static_cast<int>(list.size()) - placeOfStep(list, 0); }
    /// Only the device with a remote shows the focus.
    void FsetStudyBox(int focused);

private:
    Clip& panel;
    const SessionState& state;
    SceneList list;
    Handles wiring;
};

}  // namespace vovo
