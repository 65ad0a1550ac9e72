/*
 * Ties each practice scene to the step class that runs it. Three scenes share WordCardDrill, while
 * PatternDrill and ExerciseDrill serve two each; the variant passed along sets them apart.
 * ConversationHost takes none.
 */
#include "steps/drills/Drills.h"

#include "steps/drills/ConversationHost.h"
#include "steps/drills/ExerciseDrill.h"
#include "steps/drills/PatternDrill.h"
#include "steps/drills/WordCardDrill.h"

namespace vovo {

StepCatalog drills() {
    return {
        {Scene::storyWords, stepKind<WordCardDrill>(storyWords)},
        {Scene::conversation, stepKind<ConversationHost>()},
        {Scene::patternPractice, stepKind<PatternDrill>(patternPractice)},
        {Scene::word, stepKind<WordCardDrill>(animatedWordDrill)},
        {Scene::words, stepKind<WordCardDrill>(elementaryWordDrill)},
        {Scene::patterns, stepKind<PatternDrill>(elementaryPatterns)},
        {Scene::dictation, stepKind<ExerciseDrill>(dictation)},
        {Scene::unscramble, stepKind<ExerciseDrill>(unscramble)},
    };
}

}  // namespace vovo
