#include "core/widgets/EffectContainer.h"

#include "core/widgets/EffectClip.h"
#include "core/widgets/Variant.h"
#include "stage/Stage.h"

namespace vovo {
namespace {

constexpr int idleFrame = 1;
constexpr int firstPraiseFrame = 2;
constexpr int praiseCount = 3;
constexpr int wrongFrame = 5;

struct ContainerVariant {
    std::string_view symbol;
    bool signalsEffectEnd = false;
};

constexpr ContainerVariant containers[] = {
    {.symbol = "Symbol8_752", .signalsEffectEnd = true},
    {.symbol = "Symbol8copy3_725"},
};

}  // namespace

EffectContainer::EffectContainer(Clip& clip) : clip(clip) {
    script = clip.onEveryFrame([this, &clip, &variant = variantOf(clip, containers)] {
        praiseEnded.disconnectAll();
        if (clip.currentFrame() == idleFrame) {
            if (variant.signalsEffectEnd) clip.dispatch("effect_end");
            clip.dispatch("effectCompleteEvent");
        } else {
            Clip& mc = clip.clip("mc");
            mc.attach<EffectClip>(mc);
            praising = mc.on("effect_end", [this] { praiseEnded(); });
        }
    });
}

void EffectContainer::praise() {
    show(firstPraiseFrame + clip.stage().random.below(praiseCount));
}

void EffectContainer::wrong() {
    show(wrongFrame);
}

void EffectContainer::reset() {
    show(idleFrame);
}

void EffectContainer::show(int frame) {
    setPaused(false);
    clip.gotoAndStop(frame);
}

}  // namespace vovo
