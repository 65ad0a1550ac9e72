#include "steps/games/Games.h"

#include "steps/games/ListeningQuiz.h"
#include "steps/games/MatchingGame.h"

namespace vovo {

StepCatalog games() {
    return {
        {"09_Game_And_Activity", stepKind<ListeningQuiz>(pictureQuiz)},
        {"18_Game_And_Activity", stepKind<ListeningQuiz>(wordMovieQuiz)},
        {"27_Words2", stepKind<MatchingGame>()},
    };
}

}  // namespace vovo
