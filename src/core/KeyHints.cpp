/*
 * Walks a clip and the clips inside it, hiding hints by their name's prefix; a hidden hint is not
 * searched further.
 */
#include "core/KeyHints.h"

namespace vovo {

void hideKeyHintsOnTablet(Clip& clip, const SessionState& state) {
    if (!state.isTablet()) return;
    for (Node* child : clip.children()) {
        if (child->name().starts_with("icon_")) {
            child->hide();
        } else if (auto* inner = dynamic_cast<Clip*>(child)) {
            hideKeyHintsOnTablet(*inner, state);
        }
    }
}

}  // namespace vovo
