// The word games, by scene.
#pragma once

#include "core/LessonStep.h"

namespace vovo {

StepCatalog games();

}  // namespace vovo
