#include "steps/video/VideoPlayers.h"

#include "steps/video/VideoLessonPlayer.h"

namespace vovo {

StepCatalog videoPlayers() {
    return {
        {"01_Theme_Song", stepKind<VideoLessonPlayer>(themeSong)},
        {"05_Story_Song", stepKind<VideoLessonPlayer>(storySong)},
        {"10_Sing_And_Dance", stepKind<VideoLessonPlayer>(singAndDance)},
    };
}

}  // namespace vovo
