// The artwork that is compiled into the program.
#pragma once

#include "stage/Library.h"

namespace vovo {

Result<std::shared_ptr<const Library>> readArt();

}  // namespace vovo
