#include "sample/recording/Singing.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <vector>

// Pitch-synchronous overlap-add: the word is cut into one grain for each pulse of the voice, and
// the grains are laid down again at the spacing of the wanted note, repeated as needed.
namespace vovo::sample {
namespace {

constexpr long shortestPeriod = Audio::rate / 420;
constexpr long longestPeriod = Audio::rate / 130;
constexpr long unvoicedStep = Audio::rate / 250;
constexpr double leastLikeness = 0.7;
constexpr double glideSeconds = 0.025;

struct Grain {
    long centre = 0;
    long period = unvoicedStep;
    bool voiced = false;
    // How much of the added time it takes: most for a loud vowel, none for a hiss.
    double give = 0;
};

float sampleAt(const Audio& audio, long i) {
    return i >= 0 && i < std::ssize(audio.samples) ? audio.samples[static_cast<std::size_t>(i)] : 0;
}

Grain grainAt(const Audio& word, long centre) {
    Grain grain{.centre = centre};
    double best = leastLikeness;
    for (long period = shortestPeriod; period <= longestPeriod; ++period) {
        double product = 0;
        double energy = 1e-9;
        for (long i = centre - longestPeriod / 2; i < centre + longestPeriod / 2; ++i) {
            const double here = sampleAt(word, i);
            const double later = sampleAt(word, i + period);
            product += here * later;
            energy += (here * here + later * later) / 2;
        }
        // Two periods are as alike as one, so a much longer one has to be clearly better.
        const bool jumps = grain.voiced && period > grain.period * 3 / 2;
        if (product / energy > best + (jumps ? 0.1 : 0)) {
            best = product / energy;
            grain = {centre, period, true, std::sqrt(energy)};
        }
    }
    return grain;
}

std::vector<Grain> grainsOf(const Audio& word) {
    std::vector<Grain> grains;
    for (long centre = 0; centre < std::ssize(word.samples); centre += grains.back().period) {
        Grain grain = grainAt(word, centre);
        // A grain keeps the voice's colour only if the pulse lies in its middle.
        const long reach = grains.empty() || !grains.back().voiced ? grain.period : 4;
        for (long i = centre - 4; grain.voiced && i <= centre + reach; ++i) {
            if (sampleAt(word, i) > sampleAt(word, grain.centre)) grain.centre = i;
        }
        centre = grain.centre;
        grains.push_back(grain);
    }
    return grains;
}

// The sample of the result at which each grain's turn ends.
std::vector<double> turnsOf(const std::vector<Grain>& grains, double length) {
    double spoken = 0;
    double give = 0;
    for (const Grain& grain : grains) {
        spoken += static_cast<double>(grain.period);
        give += grain.give;
    }
    const bool stretches = length > spoken && give > 0;
    std::vector<double> turns;
    for (const Grain& grain : grains) {
        const auto period = static_cast<double>(grain.period);
        turns.push_back(stretches ? period + (length - spoken) * grain.give / give
                                  : period * length / spoken);
    }
    std::partial_sum(turns.begin(), turns.end(), turns.begin());
    return turns;
}

double periodOf(std::span<const int> keys, double time, double seconds) {
    const double noteSeconds = seconds / static_cast<double>(keys.size());
    const std::size_t note =
        std::min(static_cast<std::size_t>(time / noteSeconds), keys.size() - 1);
    const double held = time - static_cast<double>(note) * noteSeconds;
    const double glided =
        std::lerp(keys[note > 0 ? note - 1 : 0], keys[note], std::min(held / glideSeconds, 1.0));
    const double vibrato = 0.5 * std::min(held, 0.4) * std::sin(2 * std::numbers::pi * 5.5 * time);
    return Audio::rate / (440 * std::exp2((glided + vibrato - 69) / 12));
}

}  // namespace

Audio sing(const Audio& word, double seconds, std::span<const int> keys) {
    Audio sung = Audio::silence(seconds);
    const std::vector<Grain> grains = grainsOf(word);
    if (grains.empty()) return sung;
    const auto length = static_cast<double>(sung.samples.size());
    const std::vector<double> turns = turnsOf(grains, length);

    for (double at = 0; at < length;) {
        const auto turn = std::lower_bound(turns.begin(), turns.end() - 1, at);
        const Grain& grain = grains[static_cast<std::size_t>(turn - turns.begin())];
        const double step = grain.voiced && !keys.empty()
                                ? periodOf(keys, at / Audio::rate, seconds)
                                : static_cast<double>(grain.period);
        // A grain wider than its spacing would bring its old pitch along.
        const double reach = std::min(step, static_cast<double>(grain.period));
        for (auto i = static_cast<long>(std::ceil(std::max(at - reach, 0.0)));
             static_cast<double>(i) < std::min(at + reach, length); ++i) {
            const double offset = static_cast<double>(i) - at;
            const double from = static_cast<double>(grain.centre) + offset;
            const auto whole = static_cast<long>(std::floor(from));
            const double value = std::lerp(sampleAt(word, whole), sampleAt(word, whole + 1),
                                           from - std::floor(from));
            const double window = 0.5 + 0.5 * std::cos(std::numbers::pi * offset / reach);
            sung.samples[static_cast<std::size_t>(i)] += static_cast<float>(value * window);
        }
        at += step;
    }
    return sung.fade(0.004, 0.03);
}

}  // namespace vovo::sample
