/*
 * Mixes sound without a device and imitates a microphone, both by the number of sample frames
 * between two clock readings.
 */
#include "platform/AudioDevices.h"

#include <algorithm>
#include <cmath>

namespace vovo {

void playUnheard(Mixer& mixer, std::int64_t frames, std::vector<float>& buffer) {
    // At most one second is mixed at a time, which bounds the buffer: a gap of 2.5 seconds takes
    // rounds of 1, 1 and 0.5.
    for (; frames > 0; frames -= sampleRate) {
        buffer.resize(2 * std::min<std::int64_t>(frames, sampleRate));
        mixer.mix(buffer);
    }
    mixer.setHeardFrames(mixer.mixedFrames());
}

void SilentAudio::update(Time now) {
    const std::int64_t frames = sampleFrameAt(now) - std::exchange(elapsed, sampleFrameAt(now));
    playUnheard(mixer, frames, played);
    for (std::int64_t i = 0; capturing && i < frames; ++i) {
        const bool speaking = voicePosition < voice.frames();
        // Only the first channel is heard. A 16-bit sample of 16384 is captured as 0.5.
        const float sample = speaking ? voice.data[voicePosition++ * voice.channels] : 0;
        captured.push_back(sample / 32768);
    }
}

bool SilentAudio::startCapture() {
    captured.clear();
    capturing = !microphones.empty();
    return capturing;
}

void SilentAudio::hear(Samples samples) {
    voice = std::move(samples);
    voicePosition = 0;
}

double SilentAudio::loudness() const {
    float loudest = 0;
    for (const float sample : played) loudest = std::max(loudest, std::abs(sample));
    return loudest;
}

}  // namespace vovo
