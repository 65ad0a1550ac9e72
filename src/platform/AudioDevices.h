// The speaker and the microphone, real or imagined.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "platform/Mixer.h"

namespace vovo {

class AudioDevices {
public:
    virtual ~AudioDevices() = default;

    /// Brings the mixer's idea of what has been heard up to this moment.
    virtual void update(Time now) = 0;

    virtual std::vector<std::string> microphoneNames() = 0;
    /// Opens the default microphone; false if that fails.
    virtual bool startCapture() = 0;
    virtual void stopCapture() = 0;
    /// The mono samples captured since the last call.
    virtual std::vector<float> takeCaptured() = 0;

    Mixer mixer;
};

/// Plays to nobody, at the clock's pace. Its microphone hears what it is told to.
class SilentAudio final : public AudioDevices {
public:
    void update(Time now) override;
    std::vector<std::string> microphoneNames() override { return microphones; }
    bool startCapture() override;
    void stopCapture() override { capturing = false; }
    std::vector<float> takeCaptured() override { return std::exchange(captured, {}); }

    /// The microphone hears this from now on, and silence after it. While it is closed, the sound
    /// waits for it.
    void hear(Samples samples);
    bool isCapturing() const { return capturing; }
    /// The loudest sample, from 0 to 1, that the speaker played in the last update.
    double loudness() const;

    std::vector<std::string> microphones{"Virtual microphone"};

private:
    std::int64_t elapsed = 0;
    std::vector<float> played;
    Samples voice;
    std::int64_t voicePosition = 0;
    bool capturing = false;
    std::vector<float> captured;
};

/// The system's default devices. Without a speaker, sounds play silently in real time.
std::unique_ptr<AudioDevices> openAudioDevices();

/// Mixes `frames` more into `buffer`, and counts them as heard at once.
void playUnheard(Mixer& mixer, std::int64_t frames, std::vector<float>& buffer);

constexpr std::int64_t sampleFrameAt(Time time) {
    return std::chrono::floor<std::chrono::microseconds>(time + Time(999)).count() * sampleRate /
           1'000'000;
}

}  // namespace vovo
