// A stretch of mono sound in memory, and the ways of putting such stretches together.
#pragma once

#include <cstddef>
#include <vector>

namespace vovo {

// All times are in seconds. Samples may leave -1..1 while a mix is being built.
struct Audio {
    // The speech synthesiser's own rate, so that speech is never resampled.
    static constexpr int rate = 22050;

    std::vector<float> samples;

    static Audio silence(double length);
    static std::size_t samplesIn(double length);

    double seconds() const;
    float peak() const;

    // Adds `other` from the time `at`, growing as far as it needs.
    Audio& mix(const Audio& other, double at = 0, float gain = 1);
    Audio& append(const Audio& other);
    // Cuts, or pads with silence.
    Audio& resize(double length);
    Audio& fade(double in, double out);
    // Scales so that the loudest sample is `level`.
    Audio& normalize(float level = 0.8F);
    // Takes the edge off what lies above the frequency.
    Audio& soften(double hertz);
    // Adds the reflections of a small room, and their tail. An `amount` of 0.2 is pleasant.
    Audio& reverberate(float amount);
};

}  // namespace vovo
