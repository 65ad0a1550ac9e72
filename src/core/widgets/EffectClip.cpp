#include "core/widgets/EffectClip.h"

#include "core/widgets/Variant.h"

namespace vovo {
namespace {

struct EffectVariant {
    std::string_view symbol;
    int endFrame;
    bool signals = false;
};

constexpr EffectVariant effects[] = {
    {.symbol = "EXCELLENT_753", .endFrame = 71, .signals = true},
    {.symbol = "GOODJOB_758", .endFrame = 60, .signals = true},
    {.symbol = "PERFECT_757", .endFrame = 65, .signals = true},
    {.symbol = "EXCELLENTcopy_726", .endFrame = 41},
    {.symbol = "GOODJOBcopy_728", .endFrame = 38},
    {.symbol = "오답효과음_759", .endFrame = 50},
    {.symbol = "Tibo좌우모서리에서튀어나오는모션__775", .endFrame = 49},
};

}  // namespace

EffectClip::EffectClip(Clip& clip) {
    const EffectVariant& variant = variantOf(clip, effects);
    ending = clip.onFrame(variant.endFrame, [&clip, &variant, &container = *clip.parent()] {
        clip.stop();
        if (variant.signals) clip.dispatch("effect_end");
        container.gotoAndStop(1);
    });
}

}  // namespace vovo
