// The little key caps beside the controls, which tell a remote's owner what to press.
#pragma once

#include "core/SessionState.h"
#include "stage/Clip.h"

namespace vovo {

/// A tablet has no remote, so it hides the hints `icon_1`, `icon_ok`, `icon_mc` and so on, in the
/// clip and in the clips inside it.
void hideKeyHintsOnTablet(Clip& clip, const SessionState& state);

}  // namespace vovo
