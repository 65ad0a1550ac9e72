/*
 * Looks up numbered artwork: stem "btn" and number 3 give "btn_3".
 */
#include "navigation/MenuLook.h"

#include <fmt/core.h>

namespace vovo {

Clip& numbered(const Clip& parent, std::string_view stem, int number) {
    return parent.clip(fmt::format("{}_{}", stem, number));
}

}  // namespace vovo
