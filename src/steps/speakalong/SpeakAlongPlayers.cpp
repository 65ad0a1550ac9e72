/*
 * Describes three players as constant data and lists each under its scene name, so that one class
 * serves them all. The player keeps a reference to its variant, which therefore has to outlive it,
 * as constants at namespace scope do. A field left out takes its default from SpeakAlongVariant or
 * from the struct inside it.
 */
#include "steps/speakalong/SpeakAlongPlayers.h"

#include "steps/speakalong/SpeakAlongPlayer.h"

namespace vovo {
namespace {

using enum LoadChainMode;
using enum LessonMovieHost::ShowsLoading;

constexpr SpeakAlongVariant rolePlay{
    .symbol = "_07roleplay_2_647",
    .passes = {.programme = musicalStories, .waitingFrame = 10, .closingFrame = 12},
    .host = {.mode = StreamOnlyMode, .enlargesVideo = true, .speakAlong = true},
    .restartLabel = "roleRestart",
    .buttonRestartFrame = 6,
    .keyReachesVietnamese = true,
    .needsLines = true,
};
constexpr SpeakAlongVariant songPlay{
    .symbol = "_13_Song_Play_mc_763",
    .passes = {.programme = monthSongs,
               .lesson = {"story_song", {"Song_chant", Language::kor}},
               .waitingFrame = 11},
    .host = {.mode = PlainRootMode, .showsLoading = withFullVariant, .speakAlong = true},
    .restartLabel = "roleRestart3",
    .layout = {.movesStarsLeft = true},
};
// Here the replay waits for the last frame of the ready cue, where the other two start at its
// third, and the Vietnamese caption stands 20 higher than the shared layout puts it.
constexpr SpeakAlongVariant wordPlay{
    .symbol = "_16_Word_Play_mc_790",
    .passes = {.programme = wordChants,
               .lesson = {"word_chant", {"Word_Chant", Language::kor}},
               .waitingFrame = 11},
    .host = {.mode = FullOnlyMode, .showsLoading = onTablets, .speakAlong = true},
    .restartLabel = "restart4",
    .replayStart = SpeakAlongReplay::Start::afterReadyCue,
    .caption_mc_vie_y = captionLayout.vie.caption_mc_y - 20,
    // It would also put the movie's language button at y 12.95, but that is hidden for good.
    .layout = {.movesStarsLeft = true},
    .speakerDrop = 35,
    .chineseRowDrop = 50,
};

}  // namespace

StepCatalog speakAlongPlayers() {
    return {
        {"04_Role_Play", stepKind<SpeakAlongPlayer>(rolePlay)},
        {"13_Song_Play", stepKind<SpeakAlongPlayer>(songPlay)},
        {"17_Word_Play", stepKind<SpeakAlongPlayer>(wordPlay)},
    };
}

}  // namespace vovo
