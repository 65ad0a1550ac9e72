// The frame scripts of the step scenes: from the title through the step to wherever the run goes.
#pragma once

#include "navigation/SceneKeys.h"
#include "navigation/StepScene.h"

namespace vovo {

class StepScenes {
public:
    StepScenes(MainShell& shell, ControlBar& controlBar, StepCatalog steps);

private:
    void bind(const StepScene& row, const SceneFrames& frames);
    void loadingFrame(const StepScene& row, const SceneFrames& frames);
    void titleFrame(const StepScene& row);
    void stepFrame(const StepScene& row);
    void endFrame(const StepScene& row);

    MainShell& shell;
    SessionState& state;
    ControlBar& controlBar;
    const StepCatalog steps;
    SceneKeys keys;
    /// A step's main frame was the last one entered.
    bool hosting = false;
    /// The main frame waits for the week data to make its step.
    Handle awaitingData;
    Handles wiring;
};

}  // namespace vovo
