// Records the learner from the microphone, and plays a recording back.
#pragma once

#include "stage/Stage.h"

namespace vovo {

class SampleRecorder {
public:
    /// `onFull` is the step's own stop: it is called when a recording reaches ten minutes.
    SampleRecorder(Stage& stage, std::function<void()> onFull)
        : stage(stage), onFull(std::move(onFull)) {}

    /// False, with a diagnostic line, if there is no microphone.
    bool FrecordStart();
    /// Closes the microphone, and hands over what it heard.
    Samples FrecordStop();
    /// Closes it, and forgets what it heard.
    void discard() { FrecordStop(); }
    bool recordIng() const { return bool(listening); }

    /// On both speakers, at its own speed.
    Channel play(Samples recording) const;

private:
    void micSampleDataHandler(std::span<const float> block);

    Stage& stage;
    std::function<void()> onFull;
    std::vector<float> soundBytes;
    Handle listening;
};

}  // namespace vovo
