#include "core/widgets/StarMove.h"

#include "core/widgets/Variant.h"

namespace vovo {
namespace {

struct MoveVariant {
    std::string_view symbol;
    int startFrame;
    int arrivalFrame;
    std::optional<int> completeFrame;
};

constexpr MoveVariant moves[] = {
    {.symbol = "star_move_786", .startFrame = 1, .arrivalFrame = 28, .completeFrame = 50},
    {.symbol = "액티비티star_move_751", .startFrame = 2, .arrivalFrame = 31},
    {.symbol = "파닉스star_movecopy_737", .startFrame = 2, .arrivalFrame = 31},
};

}  // namespace

StarMove::StarMove(Clip& clip, StarBurst& burst, StarCounter& counter) : clip(clip) {
    const MoveVariant& variant = variantOf(clip, moves);
    startFrame = variant.startFrame;
    wiring += clip.onFrame(variant.arrivalFrame, [&burst, &counter] {
        burst.play();
        counter.play();
    });
    if (const auto frame = variant.completeFrame) {
        wiring += clip.onFrame(*frame, [&clip] { clip.dispatch("starMoveComplete"); });
        wiring += clip.onFrame(*frame + 1, [&clip] { clip.gotoAndStop(1); });
    }
}

void StarMove::play() {
    // Frame 1 stops a clip that arrives on it.
    clip.gotoAndStop(startFrame);
    clip.play();
}

}  // namespace vovo
