#include "steps/games/Games.h"

namespace vovo {

StepCatalog games() {
    return {};
}

}  // namespace vovo
