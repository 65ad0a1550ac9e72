// The speak-along players, by scene.
#pragma once

#include "core/LessonStep.h"

namespace vovo {

StepCatalog speakAlongPlayers();

}  // namespace vovo
