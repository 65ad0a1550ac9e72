// What the artwork of every menu has in common: numbered children, labels and key hints.
#pragma once

#include "core/Labels.h"
#include "core/SessionState.h"
#include "stage/Clip.h"

namespace vovo {

/// The child that is named `stem`, "_" and the number.
Clip& numbered(const Clip& parent, std::string_view stem, int number);

/// A tablet has no remote, so it hides the panel's hints `icon_1`, `icon_2` and so on.
void hideKeyHintsOnTablet(Clip& panel, const SessionState& state);

}  // namespace vovo
