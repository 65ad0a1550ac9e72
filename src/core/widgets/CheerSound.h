// A clip with one cheer on each frame, of which chance picks one.
#pragma once

#include "stage/Clip.h"

namespace vovo {

/// To be called when the clip has been made, which starts the cheer of its frame 1.
void pickCheer(Clip& clip);

}  // namespace vovo
