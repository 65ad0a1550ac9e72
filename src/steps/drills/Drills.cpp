#include "steps/drills/Drills.h"

#include "steps/drills/ConversationHost.h"
#include "steps/drills/ExerciseDrill.h"
#include "steps/drills/PatternDrill.h"
#include "steps/drills/WordCardDrill.h"

namespace vovo {

StepCatalog drills() {
    return {
        {"03_Story_Words", stepKind<WordCardDrill>(storyWords)},
        {"08_Conversation", stepKind<ConversationHost>()},
        {"07_Pattern_Practice", stepKind<PatternDrill>(patternPractice)},
        {"14_Word", stepKind<WordCardDrill>(animatedWordDrill)},
        {"21_Words", stepKind<WordCardDrill>(elementaryWordDrill)},
        {"23_Patterns", stepKind<PatternDrill>(elementaryPatterns)},
        {"25_Dictation", stepKind<ExerciseDrill>(dictation)},
        {"26_Unscramble", stepKind<ExerciseDrill>(unscramble)},
    };
}

}  // namespace vovo
