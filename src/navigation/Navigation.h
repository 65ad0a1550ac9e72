// All screens and the step scenes, bound to the shell's timeline.
#pragma once

#include "core/MainShell.h"
#include "navigation/ControlBar.h"
#include "navigation/Menus.h"
#include "navigation/StepScenes.h"

namespace vovo {

class Navigation {
public:
    Navigation(MainShell& shell, StepCatalog steps);

private:
    ControlBar controlBar;
    Menus menus;
    StepScenes stepScenes;
};

}  // namespace vovo
