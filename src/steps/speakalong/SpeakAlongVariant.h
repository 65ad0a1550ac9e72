// What differs between the speak-along players.
#pragma once

#include "core/CaptionLayout.h"
#include "steps/common/PassLoop.h"
#include "steps/speakalong/SpeakAlongReplay.h"

namespace vovo {

struct SpeakAlongVariant {
    std::string_view symbol;
    PassLoop::Plan passes;
    LessonMovieHost::Options host;
    /// Where its scene makes a fresh step without passing the title.
    std::string_view restartLabel;
    /// The frame of its scene from which the language button gets there, if not at once.
    std::optional<int> buttonRestartFrame{};
    /// Key 1 passes through Vietnamese even in a build that does not offer it.
    bool keyReachesVietnamese = false;
    /// It loads no movie that it has no lines for.
    bool needsLines = false;
    SpeakAlongReplay::Start replayStart = SpeakAlongReplay::Start::withReadyCue;
    double caption_mc_vie_y = captionLayout.vie.caption_mc_y;
    SpeakAlongReplay::Layout layout{};
    /// How far below the places that its artwork gives them the speaker and the Chinese row stand.
    double speakerDrop = 0;
    double chineseRowDrop = 0;
};

}  // namespace vovo
