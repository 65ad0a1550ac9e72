// The whole course on a stage: shell, screens and steps, put together and started.
#pragma once

#include "core/StartUp.h"
#include "navigation/Navigation.h"

namespace vovo {

class Application {
public:
    Application(Stage& stage, Configuration configuration, StepCatalog steps);

    MainShell shell;

private:
    StartUp startUp;
    Navigation navigation;
};

}  // namespace vovo
