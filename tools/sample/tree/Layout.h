// Lays the themes over every level, month and week: writes the data files, and links each path
// that the application asks for to its file among the media.
#pragma once

#include "sample/Media.h"
#include "sample/tree/ContentFolder.h"

namespace vovo::sample {

void layOut(const Course& course, const Lessons& lessons, const ContentFolder& folder);

// Where the hard tree is: a folder from which the application runs as from the content folder.
inline const std::filesystem::path hardTree = "hard";

// The hard week (source/HardWeek.h) of the hardened course, in a tree that shows the rest of the
// content beside it. Its own movies must have been made.
void layOutHard(const Course& hard, const Lessons& lessons, const ContentFolder& folder);

}  // namespace vovo::sample
