// The session state's fields by name, as text.
#pragma once

#include "core/SessionState.h"
#include "platform/Result.h"

namespace vovo {

Result<std::string> stateField(const SessionState& state, std::string_view name);

}  // namespace vovo
