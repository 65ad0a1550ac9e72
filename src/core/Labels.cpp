/*
 * Searches a whole clip tree for a "chinese" label; a clip without one keeps its frame, but its
 * children are still searched.
 */
#include "core/Labels.h"

namespace vovo {

void showLabelsIn(Clip& clip, Language language) {
    if (clip.hasLabel("chinese")) {
        if (language == Language::chi) {
            clip.gotoAndStop("chinese");
        } else {
            clip.gotoAndStop(1);
        }
    }
    for (Node* child : clip.children()) {
        if (auto* inner = dynamic_cast<Clip*>(child)) showLabelsIn(*inner, language);
    }
}

}  // namespace vovo
