#include "steps/speakalong/SpeakAlongPlayers.h"

#include "steps/speakalong/SpeakAlongPlayer.h"

namespace vovo {

StepCatalog speakAlongPlayers() {
    return {
        {"04_Role_Play", stepKind<SpeakAlongPlayer>(rolePlay)},
    };
}

}  // namespace vovo
