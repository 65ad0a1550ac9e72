#include "navigation/Navigation.h"

namespace vovo {

Navigation::Navigation(MainShell& shell, StepCatalog steps) : steps(std::move(steps)) {
    wiring += shell.clip.onFrame(mainScene, mainFrame::levelMenu, [&shell] { shell.clip.stop(); });
}

}  // namespace vovo
