// The screen on which one step of the day, or a whole run of them, is chosen.
#pragma once

#include "navigation/AcademyPopups.h"
#include "navigation/CaptionOptions.h"
#include "navigation/ControlBar.h"
#include "navigation/StepBoxes.h"

namespace vovo {

/// It lasts for one visit. A collection item and a phonics unit pass through it without a stop.
class StepChoice {
public:
    /// `choiceStudyBoxNum` is the box that the keys point at, from 1. It outlasts a run.
    StepChoice(MainShell& shell, ControlBar& bar, int& choiceStudyBoxNum);

private:
    void wireRunButtons();
    void FchoiceStudy(int code);

    /// Makes the `step`-th step of the day part the only one of the run.
    Scene chooseOne(int step);
    void FgoChoiceStudyA(int box);

    void FgoAllStudy();
    void FgoMusical1();
    void FgoAct1();
    void FallMusical();
    void startRun(DayPart part, bool onePart);

    MainShell& shell;
    SessionState& state;
    ControlBar& bar;
    int& choiceStudyBoxNum;
    Clip& panel;
    StepBoxes boxes;
    AcademyPopups popups;
    CaptionOptions options;
    Handle keys;
    Handles wiring;
};

}  // namespace vovo
