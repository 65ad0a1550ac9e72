// The steps that play a movie: the intro, the phonics step and the video lesson players, by scene.
#pragma once

#include "core/LessonStep.h"

namespace vovo {

StepCatalog videoPlayers();

}  // namespace vovo
