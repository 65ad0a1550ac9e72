// Reads and checks the sources of the sample course.
#pragma once

#include "sample/source/Course.h"
#include "sample/source/Folders.h"
#include "sample/source/HardWeek.h"

namespace vovo::sample {

// Throws a SourceError, with the file and line, at the first mistake.
Course readCourse(const Folders& folders);

// The same for sample/hard.xml.
HardWeek readHardWeek(const Folders& folders, const Course& course);

}  // namespace vovo::sample
