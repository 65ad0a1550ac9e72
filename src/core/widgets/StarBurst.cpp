#include "core/widgets/StarBurst.h"

#include "core/widgets/Variant.h"

namespace vovo {
namespace {

constexpr int completeFrame = 30;

struct BurstVariant {
    std::string_view symbol;
    bool signals = false;
    bool hidesQuizStars = false;
};

constexpr BurstVariant bursts[] = {
    {.symbol = "star_normal_619", .signals = true},
    {.symbol = "star_normalcopy2_735", .signals = true, .hidesQuizStars = true},
    {.symbol = "star_normalcopy3_729"},
};

}  // namespace

StarBurst::StarBurst(Clip& clip, StarCounter& counter) : clip(clip) {
    const BurstVariant& variant = variantOf(clip, bursts);
    wiring += clip.onFrame(2, [&counter] { counter.add(1); });
    if (variant.signals) {
        wiring += clip.onFrame(completeFrame, [&clip] { clip.dispatch("complete"); });
    }
    if (variant.hidesQuizStars) {
        for (const char* name : {"star_effect_mc", "star_mc"}) {
            Node& star = clip.parent()->child(name);
            wiring += clip.onFrame(completeFrame, [&star] { star.hide(); });
        }
    }
}

}  // namespace vovo
