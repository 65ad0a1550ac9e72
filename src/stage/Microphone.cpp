/*
 * Shares one capture among several listeners: it starts when needed and stops when the last one
 * leaves. Each update passes the new samples to all of them and measures the loudest.
 */
#include "stage/Microphone.h"

#include <algorithm>
#include <cmath>

#include "platform/Diagnostics.h"

namespace vovo {

Handle Microphone::listen(std::function<void(std::span<const float>)> onSamples) {
    if (!isOpen() && !devices.startCapture()) {
        diagnose("the microphone cannot be opened");
        // The empty handle tells of the failure, and the listener is not counted.
        return {};
    }
    ++listeners;
    const auto connection = std::make_shared<Handle>(captured.connect(std::move(onSamples)));
    return Handle([this, connection] {
        connection->cancel();
        if (--listeners > 0) return;
        devices.stopCapture();
        activity = 0;
    });
}

void Microphone::update() {
    if (!isOpen()) return;
    const std::vector<float> samples = devices.takeCaptured();
    if (samples.empty()) return;
    // Compared by size but returned with its sign, hence the second abs: a peak of -0.5 gives an
    // activity of 50.
    const float loudest = std::ranges::max(samples, {}, [](float x) { return std::abs(x); });
    activity = 100.0 * std::min(1.F, std::abs(loudest));
    captured(samples);
}

}  // namespace vovo
