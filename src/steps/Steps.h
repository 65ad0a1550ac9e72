// The lesson steps of all families.
#pragma once

#include <vector>

#include "core/LessonStep.h"

namespace vovo {

StepCatalog lessonSteps();

/// The families' catalogues in one. A scene that two of them claim is a `std::logic_error`, since
/// one of the two steps would be left out unseen.
StepCatalog joined(std::vector<StepCatalog> families);

}  // namespace vovo
