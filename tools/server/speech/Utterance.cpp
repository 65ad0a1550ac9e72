#include "server/speech/Utterance.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <span>

namespace vovo {
namespace {

constexpr int slicesPerSecond = 50;
constexpr size_t marginSlices = 10;
constexpr float standardLevel = 0.1F;
// Levels are RMS: -66 dB of full scale, 6 dB over the background, 33 dB under the loudest.
constexpr float faintestVoice = 0.0005F;
constexpr float overBackground = 2;
constexpr float underLoudest = 0.022F;
constexpr int lowestPitch = 70;
constexpr int pitchSearchRate = 11025;
// A vowel is looked for in windows of 40 ms, one every 10 ms, and has to fill four in a row.
constexpr int hopsPerSecond = 100;
constexpr size_t hopsPerWindow = 4;
constexpr int windowsPerVowel = 4;

float meanOf(std::span<const float> sound) {
    return std::accumulate(sound.begin(), sound.end(), 0.F) / sound.size();
}

/// Without the constant offset that cheap microphones add.
float levelOf(std::span<const float> slice) {
    const float mean = meanOf(slice);
    float energy = 0;
    for (const float sample : slice) energy += (sample - mean) * (sample - mean);
    return std::sqrt(energy / slice.size());
}

std::span<const float> around(std::span<const float> levels, size_t centre, size_t reach) {
    const size_t first = centre - std::min(centre, reach);
    return levels.subspan(first, std::min(levels.size(), centre + reach + 1) - first);
}

float percentile(std::span<const float> levels, size_t percent) {
    std::vector<float> sorted(levels.begin(), levels.end());
    std::ranges::sort(sorted);
    return sorted[(sorted.size() - 1) * percent / 100];
}

/// A running median, which a knock or the click on the stop button is too short to move.
std::vector<float> withoutClicks(const std::vector<float>& levels) {
    std::vector<float> steady(levels.size());
    for (size_t i = 0; i < levels.size(); ++i) steady[i] = percentile(around(levels, i, 2), 50);
    return steady;
}

/// A voice repeats itself at its pitch. Blowing and rustling do not, and a beep or a whistle,
/// having no overtones, is also its own opposite half a period later.
bool isVoiced(std::span<const float> sound, int rate) {
    const size_t step = std::max(1, rate / pitchSearchRate);
    const size_t longestPeriod = rate / lowestPitch;
    const float mean = meanOf(sound);
    float mostAlike = 0;
    float mostOpposite = 0;
    for (size_t lag = step; lag <= longestPeriod; lag += step) {
        float product = 0;
        float energy = std::numeric_limits<float>::min();
        for (size_t i = 0; i + lag < sound.size(); i += step) {
            const float now = sound[i] - mean;
            const float later = sound[i + lag] - mean;
            product += 2 * now * later;
            energy += now * now + later * later;
        }
        mostOpposite = std::min(mostOpposite, product / energy);
        // Any dull sound resembles itself a moment later; only a return counts.
        if (mostOpposite < 0) mostAlike = std::max(mostAlike, product / energy);
    }
    return mostAlike > 0.5F && mostOpposite > -0.97F;
}

bool holdsAVowel(const Recording& sound) {
    const size_t hop = sound.rate / hopsPerSecond;
    const size_t length = hopsPerWindow * hop;
    int run = 0;
    for (size_t at = 0; at + length <= sound.samples.size() && run < windowsPerVowel; at += hop) {
        const auto window = std::span(sound.samples).subspan(at, length);
        // Loud as well, or the hum of the mains would do.
        run = levelOf(window) > standardLevel / 8 && isVoiced(window, sound.rate) ? run + 1 : 0;
    }
    return run == windowsPerVowel;
}

}  // namespace

std::optional<Recording> findUtterance(const Recording& recording) {
    const size_t sliceLength = recording.rate / slicesPerSecond;
    const auto slice = [&](size_t index) {
        return std::span(recording.samples).subspan(index * sliceLength, sliceLength);
    };
    std::vector<float> levels(recording.samples.size() / sliceLength);
    if (levels.empty()) return std::nullopt;
    for (size_t i = 0; i < levels.size(); ++i) levels[i] = levelOf(slice(i));
    levels = withoutClicks(levels);

    const float loudest = std::ranges::max(levels);
    const float threshold =
        std::max(percentile(levels, 10) * overBackground, loudest * underLoudest);
    if (loudest < std::max(threshold, faintestVoice)) return std::nullopt;

    Recording utterance{.rate = recording.rate};
    for (size_t i = 0; i < levels.size(); ++i) {
        if (std::ranges::max(around(levels, i, marginSlices)) < threshold) continue;
        for (const float sample : slice(i)) {
            utterance.samples.push_back(sample * standardLevel / loudest);
        }
    }
    if (!holdsAVowel(utterance)) return std::nullopt;
    return utterance;
}

}  // namespace vovo
