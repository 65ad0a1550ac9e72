// The two faces of a label: English for every caption language but Chinese, which has its own.
#pragma once

#include "movie/Language.h"
#include "stage/Clip.h"

namespace vovo {

/// Turns `clip`, and every clip inside it that has a Chinese face, to the face of that language.
void showLabelsIn(Clip& clip, Language language);

}  // namespace vovo
