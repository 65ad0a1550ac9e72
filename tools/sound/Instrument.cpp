/*
 * Computes sounds sample by sample: pitched notes as sums of decaying sines, slides as one sine of
 * changing pitch, and noises as filtered random numbers. strike sends the pitched instruments
 * through ring with a row of the tone table, and builds the other three from glide or
 * colouredNoise with fixed settings. The sounds are shaped by fades and then scaled to a peak of
 * 1, so callers can set levels without knowing the instrument.
 */
#include "sound/Instrument.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>

namespace vovo {
namespace {

constexpr double pi = std::numbers::pi;

// One sine of a note: its multiple of the pitch, its level, and the seconds it takes to fall to
// about a third.
struct Partial {
    double ratio = 0;
    double level = 0;
    double decay = 1;
};

// Attack and release are in seconds, and vibrato is the largest change of pitch as a fraction:
// 0.004 is 0.4 percent. Partials left out of a row have level 0 and are skipped by ring.
struct Tone {
    double attack;
    double release;
    double vibrato;
    std::array<Partial, 5> partials;
};

// In the order of Instrument.
constexpr Tone tones[] = {
    {0.003, 0.9, 0, {{{1, 1, 0.5}, {2, 0.22, 0.25}, {3, 0.08, 0.12}, {5.4, 0.05, 0.04}}}},
    {0.003, 0.3, 0, {{{1, 1, 0.22}, {3.96, 0.25, 0.045}, {9.2, 0.05, 0.012}}}},
    {0.004,
     0.2,
     0,
     {{{1, 1, 0.45}, {2, 0.5, 0.25}, {3, 0.28, 0.15}, {4, 0.14, 0.09}, {5, 0.07, 0.06}}}},
    {0.008, 0.08, 0, {{{1, 1, 0.7}, {2, 0.5, 0.35}, {3, 0.22, 0.18}, {4, 0.08, 0.1}}}},
    {0.045, 0.1, 0.004, {{{1, 1, 4}, {2, 0.2, 3}, {3, 0.08, 2}}}},
    {0.025, 0.12, 0.003, {{{1, 1, 3}, {2, 0.6, 2}, {3, 0.36, 1.4}, {4, 0.18, 1}, {5, 0.08, 0.7}}}},
    {0.001, 0.05, 0, {{{1, 1, 0.018}, {2.57, 0.3, 0.008}}}},
};

double timeOf(std::size_t sample) {
    return static_cast<double>(sample) / Audio::rate;
}

Audio ring(const Tone& tone, double hertz, double seconds) {
    constexpr double vibratoRadiansPerSecond = 2 * pi * 5.2;
    Audio note = Audio::silence(seconds + tone.release);
    for (const Partial& partial : tone.partials) {
        const double pitch = hertz * partial.ratio;
        // Partials near half the sample rate would fold back as false tones. The limit is 8820 Hz,
        // so a ratio of 9.2 is dropped for a 1000 Hz note.
        if (partial.level == 0 || pitch > 0.4 * Audio::rate) continue;
        // Multiplying by this at each sample brings the level to 1/e after `decay` seconds,
        // without an exp per sample.
        const double fall = std::exp(-1 / (partial.decay * Audio::rate));
        double level = partial.level;
        for (std::size_t i = 0; i < note.samples.size() && level > 1e-4; ++i, level *= fall) {
            double t = timeOf(i);
            if (tone.vibrato > 0) {
                // Bending time bends the pitch: the slope of t swings between 1 - vibrato and 1 +
                // vibrato.
                t += tone.vibrato * std::sin(vibratoRadiansPerSecond * t) / vibratoRadiansPerSecond;
            }
            note.samples[i] += static_cast<float>(level * std::sin(2 * pi * pitch * t));
        }
    }
    return note.fade(tone.attack, tone.release).normalize(1);
}

// White noise through a state-variable band-pass filter, the same on every run.
Audio colouredNoise(double fromHertz, double toHertz, double seconds) {
    Audio noise = Audio::silence(seconds);
    std::minstd_rand random;
    double low = 0;
    double band = 0;
    for (std::size_t i = 0; i < noise.samples.size(); ++i) {
        // Slides by equal ratios in equal times, so both frequencies must be above zero. From 1500
        // to 1100 it passes 1285 halfway.
        const double hertz = fromHertz * std::pow(toHertz / fromHertz, timeOf(i) / seconds);
        // This filter becomes unstable when the step is too large, so the frequency is capped at
        // 0.18 of the rate, 3969 Hz.
        const double step = 2 * std::sin(pi * std::min(hertz / Audio::rate, 0.18));
        const double white = 2.0 * static_cast<double>(random()) / std::minstd_rand::max() - 1;
        low += step * band;
        band += step * (white - low - 0.7 * band);
        noise.samples[i] = static_cast<float>(band);
    }
    return noise.soften(2 * std::max(fromHertz, toHertz));
}

Audio dyingAway(Audio sound, double attack) {
    const double length = sound.seconds();
    // Both fade-outs span the whole sound and multiply, so it falls faster than with one. Scaling
    // comes last because the fades lower the peak.
    return sound.fade(attack, length).fade(0, length).normalize(1);
}

}  // namespace

Audio strike(Instrument instrument, double hertz, double seconds) {
    switch (instrument) {
        case Instrument::kick: return glide(150, 45, 0.18);
        case Instrument::clap: return dyingAway(colouredNoise(1500, 1100, 0.09), 0.002);
        case Instrument::shaker: return dyingAway(colouredNoise(3900, 3900, 0.07), 0.012);
        // The table has rows only for the instruments before kick, so a new pitched one needs its
        // row at the same position.
        default: return ring(tones[static_cast<int>(instrument)], hertz, seconds);
    }
}

Audio glide(double fromHertz, double toHertz, double seconds) {
    Audio tone = Audio::silence(seconds);
    double phase = 0;
    for (std::size_t i = 0; i < tone.samples.size(); ++i) {
        tone.samples[i] = static_cast<float>(std::sin(phase));
        const double hertz = fromHertz * std::pow(toHertz / fromHertz, timeOf(i) / seconds);
        // Adding up the phase keeps the wave continuous while the pitch changes.
        phase += 2 * pi * hertz / Audio::rate;
    }
    return dyingAway(std::move(tone), 0.004);
}

Audio breath(double fromHertz, double toHertz, double seconds) {
    return colouredNoise(fromHertz, toHertz, seconds)
        .fade(0.45 * seconds, 0.55 * seconds)
        .fade(0.3 * seconds, 0.5 * seconds)
        .normalize(1);
}

}  // namespace vovo
