#include "steps/Steps.h"

namespace vovo {

StepCatalog lessonSteps() {
    return {};
}

}  // namespace vovo
