// What differs between the video lesson players.
#pragma once

#include "steps/common/CaptionOverlay.h"
#include "steps/common/PassLoop.h"

namespace vovo {

struct VideoVariant {
    std::string_view symbol;
    PassLoop::Plan passes;
    LessonMovieHost::Options host;
    CaptionOverlay::Options captions{};
    /// The animation is enlarged a little; the dance is not.
    bool level234Scale = false;
    bool sentenceButtons = false;
};

}  // namespace vovo
