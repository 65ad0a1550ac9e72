#include "navigation/MenuLook.h"

#include <fmt/core.h>

namespace vovo {

Clip& numbered(const Clip& parent, std::string_view stem, int number) {
    return parent.clip(fmt::format("{}_{}", stem, number));
}

void hideKeyHintsOnTablet(Clip& panel, const SessionState& state) {
    if (!state.isTablet()) return;
    for (Node* child : panel.children()) {
        if (child->name().starts_with("icon_")) {
            child->hide();
        } else if (auto* inner = dynamic_cast<Clip*>(child)) {
            hideKeyHintsOnTablet(*inner, state);
        }
    }
}

}  // namespace vovo
