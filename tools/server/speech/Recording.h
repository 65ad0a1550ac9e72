// An uploaded recording, and how it is read from its WAV file.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace vovo {

struct Recording {
    int rate = 0;
    /// Mono, from -1 to 1.
    std::vector<float> samples;
};

/// Reads 16-bit mono PCM. The RIFF length is ignored: the application's is eight too high.
std::optional<Recording> readWave(std::string_view file);

}  // namespace vovo
