#include "steps/speaking/SpeakingSteps.h"

#include "steps/speaking/JuniorRolePlay.h"
#include "steps/speaking/ShadowingSentences.h"
#include "steps/speaking/ShadowingWords.h"

namespace vovo {

StepCatalog speakingSteps() {
    return {
        {"22_Shadowing_Words", stepKind<ShadowingWords>()},
        {"24_Shadowing_Sentences", stepKind<ShadowingSentences>()},
        {"28_Role_Play", stepKind<JuniorRolePlay>()},
    };
}

}  // namespace vovo
