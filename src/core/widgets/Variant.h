// Widgets of one family differ by a row of data, which the name of their symbol picks.
#pragma once

#include <algorithm>

#include "stage/Clip.h"

namespace vovo {

/// Throws `ArtError` if the clip's symbol is none of the family's.
template <typename Variant, std::size_t count>
const Variant& variantOf(const Clip& clip, const Variant (&family)[count]) {
    const auto found = std::ranges::find(family, clip.symbolName(), &Variant::symbol);
    if (found != std::end(family)) return *found;
    throw ArtError(clip.symbolName() + " is not a widget like " + std::string(family[0].symbol));
}

}  // namespace vovo
