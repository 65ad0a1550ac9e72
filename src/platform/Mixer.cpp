/*
 * Adds the queued pieces of all voices into the device's buffer and works out, from how far the
 * device says it has played, how much of each voice has been heard. Callers open a voice and queue
 * samples on it; `mix` then drains the queues, and `progress` compares a voice's last output
 * position with the heard one. One mutex guards it all, since mixing and control run on different
 * threads.
 */
#include "platform/Mixer.h"

#include <algorithm>
#include <cstdlib>

namespace vovo {

Mixer::VoiceId Mixer::open() {
    const std::scoped_lock lock(mutex);
    voices[++lastId];
    return lastId;
}

void Mixer::close(VoiceId voice) {
    const std::scoped_lock lock(mutex);
    voices.erase(voice);
}

void Mixer::queue(VoiceId voice, std::shared_ptr<const Samples> samples, std::int64_t from) {
    const std::scoped_lock lock(mutex);
    // A piece that would start at or past its end is dropped here, so what is queued has a frame
    // left to give and the loop in `mixVoice` moves on.
    if (from < samples->frames()) voices.at(voice).pieces.push_back({std::move(samples), from});
}

void Mixer::setPaused(VoiceId voice, bool paused) {
    const std::scoped_lock lock(mutex);
    voices.at(voice).paused = paused;
}

void Mixer::setVolume(VoiceId voice, double volume) {
    const std::scoped_lock lock(mutex);
    voices.at(voice).volume = static_cast<float>(volume);
}

Mixer::Progress Mixer::progress(VoiceId id) const {
    const std::scoped_lock lock(mutex);
    const Voice& voice = voices.at(id);
    // With `mixedUntil` at 5000 and `heard` at 4800, 200 frames are still on their way. The bound
    // `unbroken` keeps the silence of a pause out of that count.
    const auto underWay = std::clamp<std::int64_t>(voice.mixedUntil - heard, 0, voice.unbroken);
    return {voice.mixed - underWay, voice.peak, voice.pieces.empty() && underWay == 0};
}

void Mixer::setMasterVolume(double volume) {
    const std::scoped_lock lock(mutex);
    master = std::clamp(volume, 0.0, 1.0);
}

double Mixer::masterVolume() const {
    const std::scoped_lock lock(mutex);
    return master;
}

bool Mixer::hasVoices() const {
    const std::scoped_lock lock(mutex);
    return !voices.empty();
}

void Mixer::mix(std::span<float> output) {
    const std::scoped_lock lock(mutex);
    std::ranges::fill(output, 0.F);
    // Silence counts too, so that positions keep step with the device while no voice is open.
    mixed += std::ssize(output) / 2;
    if (voices.empty() || output.empty()) return;
    for (auto& [id, voice] : voices) mixVoice(voice, output);
    for (float& sample : output) sample = std::clamp(sample, -1.F, 1.F);
}

void Mixer::mixVoice(Voice& voice, std::span<float> output) const {
    constexpr float fullScale = 32768;
    const float gain = voice.volume * static_cast<float>(master) / fullScale;
    int peak = 0;
    while (!voice.paused && !voice.pieces.empty() && !output.empty()) {
        auto& [samples, next] = voice.pieces.front();
        const int channels = samples->channels;
        const auto count = std::min<std::int64_t>(samples->frames() - next, std::ssize(output) / 2);
        const std::int16_t* in = samples->data.data() + next * channels;
        float* out = output.data();
        for (std::int64_t i = 0; i < count; ++i, in += channels) {
            const int left = in[0];
            const int right = in[channels - 1];
            *out++ += gain * static_cast<float>(left);
            *out++ += gain * static_cast<float>(right);
            peak = std::max(peak, std::max(std::abs(left), std::abs(right)));
        }
        // `mixed` already includes this whole buffer, so the part still to fill starts at `mixed`
        // less what is left: 1000 less 480 is 520. A voice that ended just there goes on unbroken.
        const bool followsOn = voice.mixedUntil == mixed - std::ssize(output) / 2;
        voice.unbroken = (followsOn ? voice.unbroken : 0) + count;
        output = output.subspan(2 * count);
        next += count;
        voice.mixed += count;
        voice.mixedUntil = mixed - std::ssize(output) / 2;
        if (next == samples->frames()) voice.pieces.pop_front();
    }
    voice.peak = static_cast<float>(peak) / fullScale;
}

std::int64_t Mixer::mixedFrames() const {
    const std::scoped_lock lock(mutex);
    return mixed;
}

void Mixer::setHeardFrames(std::int64_t frames) {
    const std::scoped_lock lock(mutex);
    // A report can move this neither back nor past what was mixed.
    heard = std::clamp(frames, heard, mixed);
}

}  // namespace vovo
