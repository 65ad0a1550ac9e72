#include "steps/games/Games.h"

#include "steps/games/ListeningQuiz.h"

namespace vovo {

StepCatalog games() {
    return {
        {"09_Game_And_Activity", stepKind<ListeningQuiz>(pictureQuiz)},
        {"18_Game_And_Activity", stepKind<ListeningQuiz>(wordMovieQuiz)},
    };
}

}  // namespace vovo
