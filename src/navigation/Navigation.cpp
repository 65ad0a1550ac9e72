/*
 * Builds the control bar first, since menus and step scenes share it.
 */
#include "navigation/Navigation.h"

namespace vovo {

Navigation::Navigation(MainShell& shell, StepCatalog steps)
    : controlBar(shell),
      menus(shell, controlBar),
      stepScenes(shell, controlBar, std::move(steps)) {}

}  // namespace vovo
