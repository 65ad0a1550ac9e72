// The default microphone. It is open exactly while somebody listens.
#pragma once

#include <span>

#include "platform/AudioDevices.h"
#include "platform/Signal.h"

namespace vovo {

/// Its samples are mono, `sampleRate` a second, and never reach the speaker.
class Microphone {
public:
    explicit Microphone(AudioDevices& devices) : devices(devices) {}

    /// Empty if the system has none.
    std::vector<std::string> names() const { return devices.microphoneNames(); }
    /// The handle is empty if the microphone cannot be opened.
    Handle listen(std::function<void(std::span<const float>)> onSamples);
    bool isOpen() const { return listeners > 0; }
    /// How loud the latest samples were, from 0 to 100.
    double activityLevel() const { return activity; }

private:
    friend class Stage;

    void update();

    AudioDevices& devices;
    Signal<std::span<const float>> captured;
    int listeners = 0;
    double activity = 0;
};

}  // namespace vovo
