/*
 * Collects microphone blocks as floats for as long as the listening handle is held, turns them
 * into Samples on stopping, and feeds a recording back in pieces.
 */
#include "steps/speaking/SampleRecorder.h"

#include "platform/Diagnostics.h"

namespace vovo {
namespace {

constexpr std::size_t longestRecording = std::size_t{10} * 60 * sampleRate;
constexpr std::ptrdiff_t framesPerRequest = 8192;

}  // namespace

bool SampleRecorder::FrecordStart() {
    discard();
    if (stage.microphone.names().empty()) {
        diagnose("there is no microphone: 마이크 연결을 확인해 주세요.");
        return false;
    }
    listening = stage.microphone.listen(
        [this](std::span<const float> block) { micSampleDataHandler(block); });
    return recordIng();
}

void SampleRecorder::micSampleDataHandler(std::span<const float> block) {
    // The block is cut to the room left, so the size lands exactly on the limit and the equality
    // test below cannot miss it.
    block = block.first(std::min(block.size(), longestRecording - soundBytes.size()));
    soundBytes.insert(soundBytes.end(), block.begin(), block.end());
    if (soundBytes.size() == longestRecording) onFull();
}

Samples SampleRecorder::FrecordStop() {
    listening.cancel();
    return Samples::fromFloats(std::exchange(soundBytes, {}));
}

Channel SampleRecorder::play(Samples recording) const {
    return stage.sounds.playGenerated(
        [all = std::move(recording.data), fed = std::ptrdiff_t{0}]() mutable {
            // A recording of 20000 goes out as 8192, 8192 and 3616, and after that as empty
            // pieces.
            const auto from = std::exchange(fed, std::min(fed + framesPerRequest, std::ssize(all)));
            return Samples{.data = {all.begin() + from, all.begin() + fed}};
        });
}

}  // namespace vovo
