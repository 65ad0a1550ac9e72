// A sound effect described in XML as layers of notes, slides, noise and speech (docs/artwork.md).
#pragma once

#include <filesystem>

#include "sound/Audio.h"

namespace vovo {

// Throws std::runtime_error, which names the file and what is wrong in it.
Audio renderRecipe(const std::filesystem::path& file);

}  // namespace vovo
