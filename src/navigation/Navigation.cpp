#include "navigation/Navigation.h"

#include "navigation/PhonicsStep.h"

namespace vovo {
namespace {

/// The one step that belongs to the navigation, unless another takes its scene.
StepCatalog withPhonicsStep(StepCatalog steps) {
    steps.try_emplace(std::string(toString(Scene::phonics)), stepKind<PhonicsStep>());
    return steps;
}

}  // namespace

Navigation::Navigation(MainShell& shell, StepCatalog steps)
    : controlBar(shell),
      menus(shell, controlBar),
      stepScenes(shell, controlBar, withPhonicsStep(std::move(steps))) {}

}  // namespace vovo
