// Writes sound to a file.
#pragma once

#include <filesystem>

#include "sound/Audio.h"

namespace vovo {

// Writes 16-bit WAV or MP3, as the name ends in ".wav" or ".mp3", and makes the folder if need be.
// A mix that would clip is turned down as a whole. Several threads may write at once. Throws
// std::runtime_error, which names the file.
void writeAudio(const Audio& audio, const std::filesystem::path& file);

}  // namespace vovo
