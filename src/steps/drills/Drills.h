// The practice drills, by scene.
#pragma once

#include "core/LessonStep.h"

namespace vovo {

StepCatalog drills();

}  // namespace vovo
