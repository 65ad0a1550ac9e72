// The steps that record the learner, by scene.
#pragma once

#include "core/LessonStep.h"

namespace vovo {

StepCatalog speakingSteps();

}  // namespace vovo
