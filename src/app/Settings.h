// The settings: fixed by the build, and read once.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

#include "core/Configuration.h"
#include "platform/Result.h"

namespace vovo {

struct Settings {
    Configuration configuration;
    /// The store and the documents folder; empty for the user's usual place.
    std::filesystem::path dataDir;
    /// Nothing for another in every run.
    std::optional<std::uint32_t> seed;

    /// The build's settings, overridden by assignments such as "orgMode=ACA"; the last one holds.
    static Result<Settings> read(std::span<const std::string> assignments);
    /// A build for shipping takes no assignments from its command line.
    static bool locked();
};

}  // namespace vovo
