// What each of the four products offers, and where its content lies.
#pragma once

#include "core/Configuration.h"

namespace vovo {

/// Applies the build switches and the product table, and sets the content roots.
void FsetInfo(SessionState& state, const Configuration& configuration);

}  // namespace vovo
