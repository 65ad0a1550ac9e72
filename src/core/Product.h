// What each of the four products offers, and where its content lies.
#pragma once

#include "core/Configuration.h"
#include "platform/Files.h"

namespace vovo {

/// Applies the build switches and the product table, and sets the content roots.
void FsetInfo(SessionState& state, const Configuration& configuration);

/// What goes before the content roots. On a system other than Windows, a device product reads from
/// shared storage unless the application's own folder holds the lessons.
std::string contentPrefix(const SessionState& state, const Folders& folders);

}  // namespace vovo
