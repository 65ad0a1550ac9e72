#include "steps/drills/Drills.h"

#include "steps/drills/ConversationHost.h"
#include "steps/drills/WordCardDrill.h"

namespace vovo {

StepCatalog drills() {
    return {
        {"03_Story_Words", stepKind<WordCardDrill>(storyWords)},
        {"08_Conversation", stepKind<ConversationHost>()},
        {"14_Word", stepKind<WordCardDrill>(animatedWordDrill)},
        {"21_Words", stepKind<WordCardDrill>(elementaryWordDrill)},
    };
}

}  // namespace vovo
