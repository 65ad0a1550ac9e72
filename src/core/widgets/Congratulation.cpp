#include "core/widgets/Congratulation.h"

#include "core/widgets/CheerSound.h"

namespace vovo {

constexpr int cheerFrame = 92;
constexpr int completeFrame = 124;

Congratulation::Congratulation(Clip& clip) : clip(clip) {
    wiring += clip.onFrame(cheerFrame, [&clip] { pickCheer(clip.clip("cheer_mc")); });
    wiring += clip.onFrame(completeFrame, [&clip] { clip.dispatch("complete"); });
}

}  // namespace vovo
