// What the artwork of every menu has in common: numbered children, labels and key hints.
#pragma once

#include "core/KeyHints.h"
#include "core/Labels.h"

namespace vovo {

/// The child that is named `stem`, "_" and the number.
Clip& numbered(const Clip& parent, std::string_view stem, int number);

}  // namespace vovo
