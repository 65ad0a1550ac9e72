// The intro and the video lesson players, by scene.
#pragma once

#include "core/LessonStep.h"

namespace vovo {

StepCatalog videoPlayers();

}  // namespace vovo
