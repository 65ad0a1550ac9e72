#include "core/widgets/CheerSound.h"

#include "core/widgets/Variant.h"
#include "stage/Stage.h"

namespace vovo {
namespace {

struct CheerVariant {
    std::string_view symbol;
    int firstFrame;
};

constexpr CheerVariant cheers[] = {
    {.symbol = "추임새효과음_738", .firstFrame = 1},
    {.symbol = "추임새효과음복사본_626", .firstFrame = 2},
};

}  // namespace

void pickCheer(Clip& clip) {
    const int first = variantOf(clip, cheers).firstFrame;
    clip.gotoAndStop(first + clip.stage().random.below(clip.totalFrames() - 1));
}

}  // namespace vovo
