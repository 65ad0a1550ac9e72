/*
 * Builds the catalog that ties each of these recording scenes to its step class; a new step needs
 * an entry here to be included.
 */
#include "steps/speaking/SpeakingSteps.h"

#include "steps/speaking/JuniorRolePlay.h"
#include "steps/speaking/ShadowingSentences.h"
#include "steps/speaking/ShadowingWords.h"

namespace vovo {

StepCatalog speakingSteps() {
    return {
        {Scene::shadowingWords, stepKind<ShadowingWords>()},
        {Scene::shadowingSentences, stepKind<ShadowingSentences>()},
        {Scene::juniorRolePlay, stepKind<JuniorRolePlay>()},
    };
}

}  // namespace vovo
