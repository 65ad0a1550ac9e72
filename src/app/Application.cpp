/*
 * Ties the parts to one stage; shell is declared first because startUp and navigation are
 * constructed on it.
 */
#include "app/Application.h"

namespace vovo {

Application::Application(Stage& stage, Configuration configuration, StepCatalog steps)
    : shell(stage, std::move(configuration)), startUp(shell), navigation(shell, std::move(steps)) {
    stage.handle([this] { shell.clip.runFrameScripts(); });
}

}  // namespace vovo
