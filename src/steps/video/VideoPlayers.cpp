#include "steps/video/VideoPlayers.h"

namespace vovo {

StepCatalog videoPlayers() {
    return {};
}

}  // namespace vovo
