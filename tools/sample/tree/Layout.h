// Lays the themes over every level, month and week: writes the data files, and links each path
// that the application asks for to its file among the media.
#pragma once

#include "sample/Media.h"
#include "sample/tree/ContentFolder.h"

namespace vovo::sample {

void layOut(const Course& course, const Lessons& lessons, const ContentFolder& folder);

}  // namespace vovo::sample
