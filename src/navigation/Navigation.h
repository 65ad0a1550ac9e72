// All screens and the step scenes, bound to the shell's timeline.
#pragma once

#include "core/MainShell.h"

namespace vovo {

class Navigation {
public:
    Navigation(MainShell& shell, StepCatalog steps);

private:
    StepCatalog steps;
    Handles wiring;
};

}  // namespace vovo
