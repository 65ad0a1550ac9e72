/*
 * Reads the first conversation of a week data file into a Dialogue, with defaults for what is
 * missing.
 */
#include "steps/drills/Dialogue.h"

#include <algorithm>

#include "platform/Text.h"

namespace vovo {

Dialogue Dialogue::in(const XmlElement& file) {
    const XmlElement* conversation = file.first("conversation");
    if (!conversation) return {};
    auto names = split(conversation->textOf("cha"), "@");
    // Pads missing names with empty strings and drops extra ones, so both indexes below exist.
    names.resize(2);
    // The repeat count is at least 1: "3" gives 3, while "0" or no attribute gives 1.
    return {{names[0], names[1]},
            conversation->textOf("bgNum"),
            std::max(1, toInt(conversation->attribute("repeatNum").value_or("")).value_or(1)),
            readItems(*conversation, "section", 0)};
}

}  // namespace vovo
