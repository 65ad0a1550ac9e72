/*
 * Builds and shapes sounds held as float samples at one fixed rate. Lengths and places come in
 * seconds and are turned into sample counts in one place, and the methods that change a sound work
 * on it directly and return it, so that calls can be chained. Mixing adds without a limit, so a
 * sum may go beyond -1 to 1.
 */
#include "sound/Audio.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vovo {

Audio Audio::silence(double length) {
    return {std::vector<float>(samplesIn(length))};
}

// Rounds to the nearest sample, so that a length from seconds() gives back the same count; append
// relies on this to leave no gap or overlap. A negative length counts as 0.
std::size_t Audio::samplesIn(double length) {
    return static_cast<std::size_t>(std::lround(std::max(length, 0.0) * rate));
}

double Audio::seconds() const {
    return static_cast<double>(samples.size()) / rate;
}

float Audio::peak() const {
    float loudest = 0;
    for (float sample : samples) loudest = std::max(loudest, std::abs(sample));
    return loudest;
}

Audio& Audio::mix(const Audio& other, double at, float gain) {
    const std::size_t first = samplesIn(at);
    // Taken before the resize, since other may be this same sound and would grow with it.
    const std::size_t count = other.samples.size();
    samples.resize(std::max(samples.size(), first + count));
    // Backwards, so that a sound can be mixed into itself as an echo.
    for (std::size_t i = count; i-- > 0;) samples[first + i] += gain * other.samples[i];
    return *this;
}

Audio& Audio::append(const Audio& other) {
    return mix(other, seconds());
}

Audio& Audio::resize(double length) {
    samples.resize(samplesIn(length));
    return *this;
}

Audio& Audio::fade(double in, double out) {
    // Runs inwards from either end, by a forward or a reverse iterator. A count of 4 gives the
    // factors 0, 0.25, 0.5 and 0.75; a count of 0 never reaches the division.
    const auto ramp = [this](auto sample, double length) {
        const std::size_t count = std::min(samplesIn(length), samples.size());
        for (std::size_t i = 0; i < count; ++i) {
            *sample++ *= static_cast<float>(i) / static_cast<float>(count);
        }
    };
    ramp(samples.begin(), in);
    ramp(samples.rbegin(), out);
    return *this;
}

Audio& Audio::normalize(float level) {
    const float loudest = peak();
    if (loudest == 0) return *this;
    for (float& sample : samples) sample *= level / loudest;
    return *this;
}

Audio& Audio::soften(double hertz) {
    // The share of the way that level moves towards each sample. It nears 1 as hertz rises, which
    // lets more of the treble through.
    const auto step = static_cast<float>(1 - std::exp(-2 * std::numbers::pi * hertz / rate));
    float level = 0;
    for (float& sample : samples) sample = level += step * (sample - level);
    return *this;
}

Audio& Audio::reverberate(float amount) {
    // Schroeder's reverberator: combs of unrelated lengths side by side, then all-pass filters.
    constexpr double tail = 0.5;
    constexpr std::size_t combs[] = {653, 739, 829, 941};
    constexpr std::size_t allPasses[] = {113, 37};

    resize(seconds() + tail);
    Audio room = silence(seconds());
    for (std::size_t delay : combs) {
        Audio comb = silence(seconds());
        // Runs forwards, as each output feeds a later one. With a delay of 653, a lone 1 at the
        // start comes back as 1 at 653, 0.72 at 1306 and about 0.52 at 1959.
        for (std::size_t i = delay; i < samples.size(); ++i) {
            comb.samples[i] = samples[i - delay] + 0.72F * comb.samples[i - delay];
        }
        room.mix(comb, 0, 1.0F / std::size(combs));
    }
    for (std::size_t delay : allPasses) {
        // A copy, because the loop overwrites room.samples while it still needs the old input
        // beside the new output.
        const std::vector<float> in = room.samples;
        for (std::size_t i = delay; i < in.size(); ++i) {
            room.samples[i] = in[i - delay] + 0.6F * (room.samples[i - delay] - in[i]);
        }
    }
    return mix(room.soften(2500).fade(0, tail / 2), 0, amount);
}

}  // namespace vovo
