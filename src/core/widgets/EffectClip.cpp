#include "core/widgets/EffectClip.h"

#include "core/widgets/Variant.h"

namespace vovo {
namespace {

/// Each ends on its own last frame.
struct EffectVariant {
    std::string_view symbol;
    bool signals = false;
};

constexpr EffectVariant effects[] = {
    {.symbol = "EXCELLENT_753", .signals = true},
    {.symbol = "GOODJOB_758", .signals = true},
    {.symbol = "PERFECT_757", .signals = true},
    {.symbol = "EXCELLENTcopy_726"},
    {.symbol = "GOODJOBcopy_728"},
    {.symbol = "오답효과음_759"},
    {.symbol = "Tibo좌우모서리에서튀어나오는모션__775"},
};

}  // namespace

EffectClip::EffectClip(Clip& clip) {
    const EffectVariant& variant = variantOf(clip, effects);
    ending = clip.onFrame(clip.totalFrames(), [&clip, &variant, &container = *clip.parent()] {
        clip.stop();
        if (variant.signals) clip.dispatch("effect_end");
        container.gotoAndStop(1);
    });
}

}  // namespace vovo
