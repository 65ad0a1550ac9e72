// The video lesson players, as rows of what differs between them.
#pragma once

#include "steps/common/CaptionOverlay.h"
#include "steps/common/LessonMovieHost.h"

namespace vovo {

/// The quarter's song: as an animation and then as a dance, or as one of the two.
extern const Programme quarterSong;

struct VideoVariant {
    std::string_view symbol;
    const Programme& programme;
    /// Names the lesson in its files.
    std::string_view nowStepName{};
    LessonMovieHost::Options host{LoadChainMode::StreamFirstMode};
    /// The animation is enlarged a little, to hide the edges of its picture.
    bool level234Scale = false;
};

inline constexpr VideoVariant themeSong{
    .symbol = "_02song_2_580",
    .programme = quarterSong,
    .nowStepName = "Musical_Song",
    .host = {.mode = LoadChainMode::StreamFirstMode, .hidesLoadingEarly = true},
    .level234Scale = true};
inline constexpr VideoVariant storySong{.symbol = "_06musicalsong_2_654",
                                        .programme = quarterSong,
                                        .nowStepName = "Story_Song",
                                        .level234Scale = true};
inline constexpr VideoVariant singAndDance{.symbol = "_10SingAndDance_760",
                                           .programme = quarterSong,
                                           .nowStepName = "Sing_And_Dance",
                                           .level234Scale = true};

}  // namespace vovo
