#include "steps/Steps.h"

#include "steps/drills/Drills.h"
#include "steps/games/Games.h"
#include "steps/speakalong/SpeakAlongPlayers.h"
#include "steps/speaking/SpeakingSteps.h"
#include "steps/video/VideoPlayers.h"

namespace vovo {

StepCatalog lessonSteps() {
    StepCatalog all;
    for (StepCatalog family :
         {videoPlayers(), drills(), speakAlongPlayers(), speakingSteps(), games()}) {
        all.merge(family);
    }
    return all;
}

}  // namespace vovo
