// Writes a film as an FLV file.
#pragma once

#include <filesystem>

#include "sample/picture/Film.h"

namespace vovo::sample {

// H.264 and MP3. Throws std::runtime_error, which names the file.
void writeVideo(const Film& film, const std::filesystem::path& file);

}  // namespace vovo::sample
