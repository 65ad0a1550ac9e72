#include "steps/speakalong/SpeakAlongPlayers.h"

namespace vovo {

StepCatalog speakAlongPlayers() {
    return {};
}

}  // namespace vovo
