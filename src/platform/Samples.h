// Sound as the mixer plays it, and its way into and out of files.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/Result.h"

namespace vovo {

/// Sample frames a second, everywhere in the application.
inline constexpr int sampleRate = 44100;

struct Samples {
    int channels = 1;  ///< 1, or 2 interleaved
    std::vector<std::int16_t> data;

    std::int64_t frames() const { return std::ssize(data) / channels; }

    /// Mono, from samples that are clamped to -1..1.
    static Samples fromFloats(std::span<const float> mono);
};

/// An MP3, WAV or FLAC file. One that is cut short is a failure.
Result<Samples> decodeSound(std::string_view bytes);

/// A WAV file of 16-bit samples.
Bytes encodeWav(const Samples& samples);

}  // namespace vovo
