/*
 * Merges the catalogues of five step families into one, keyed by the scene a step plays in.
 */
#include "steps/Steps.h"

#include <fmt/core.h>

#include <stdexcept>

#include "steps/drills/Drills.h"
#include "steps/games/Games.h"
#include "steps/speakalong/SpeakAlongPlayers.h"
#include "steps/speaking/SpeakingSteps.h"
#include "steps/video/VideoPlayers.h"

namespace vovo {

StepCatalog lessonSteps() {
    return joined({videoPlayers(), drills(), speakAlongPlayers(), speakingSteps(), games()});
}

StepCatalog joined(std::vector<StepCatalog> families) {
    StepCatalog all;
    for (StepCatalog& family : families) {
        all.merge(family);
        // What merging leaves behind, the catalogue held already.
        if (!family.empty()) {
            // Merging moves entries out of the family, so what is left are its clashes with the
            // families before it, and the first of them is named.
            throw std::logic_error(
                fmt::format("two steps play in {}", toString(family.begin()->first)));
        }
    }
    return all;
}

}  // namespace vovo
