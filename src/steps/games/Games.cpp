/*
 * Ties the game scenes to the steps that run them; both quizzes are one class, told apart by
 * variant.
 */
#include "steps/games/Games.h"

#include "steps/games/ListeningQuiz.h"
#include "steps/games/MatchingGame.h"

namespace vovo {

StepCatalog games() {
    return {
        {Scene::game, stepKind<ListeningQuiz>(pictureQuiz)},
        {Scene::level1Game, stepKind<ListeningQuiz>(wordMovieQuiz)},
        {Scene::words2, stepKind<MatchingGame>()},
    };
}

}  // namespace vovo
