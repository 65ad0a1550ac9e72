#include "steps/speaking/SpeakingSteps.h"

namespace vovo {

StepCatalog speakingSteps() {
    return {};
}

}  // namespace vovo
