// All that the stage takes from outside. Handing in other parts makes a run deterministic.
#pragma once

#include <cstdint>

#include "platform/AudioDevices.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/System.h"
#include "platform/Transport.h"
#include "platform/Workers.h"

namespace vovo {

struct Platform {
    const Clock& clock;
    Workers& workers;
    Transport& transport;
    AudioDevices& audio;
    System& system;
    /// Stores are kept in the documents folder too.
    Folders folders;
    std::uint32_t seed = 0;
};

}  // namespace vovo
