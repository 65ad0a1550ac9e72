// The lesson steps of all families.
#pragma once

#include "core/LessonStep.h"

namespace vovo {

StepCatalog lessonSteps();

}  // namespace vovo
