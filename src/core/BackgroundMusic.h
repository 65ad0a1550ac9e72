// The music under a lesson step. There is only ever one, and a stop of all sounds ends it.
#pragma once

#include "core/SessionState.h"
#include "stage/Stage.h"

namespace vovo {

class BackgroundMusic {
public:
    BackgroundMusic(Stage& stage, const SessionState& state);

    /// Replaces the music that is playing. An academy has none.
    void FloadBGM();
    /// Also drops a load that is under way.
    void stop();
    /// Music that arrives during the pause waits for its end.
    void setPaused(bool pause);

private:
    Stage& stage;
    const SessionState& state;
    Handle loading;
    Channel bgmSh;
    bool paused = false;
    Handle stopping;
};

}  // namespace vovo
