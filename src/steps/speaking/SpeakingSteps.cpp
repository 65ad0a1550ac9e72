#include "steps/speaking/SpeakingSteps.h"

#include "steps/speaking/ShadowingWords.h"

namespace vovo {

StepCatalog speakingSteps() {
    return {
        {"22_Shadowing_Words", stepKind<ShadowingWords>()},
    };
}

}  // namespace vovo
