// Reads and checks the sources of the sample course.
#pragma once

#include "sample/source/Course.h"
#include "sample/source/Folders.h"

namespace vovo::sample {

// Throws a SourceError, with the file and line, at the first mistake.
Course readCourse(const Folders& folders);

}  // namespace vovo::sample
