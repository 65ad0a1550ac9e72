/*
 * Builds the catalogue that pairs each scene name with the kind of step that plays it. The records
 * above the function hold what differs between the lesson players: symbol, passes, loading,
 * captions and two switches. VideoLessonPlayer reads its record instead of branching on the scene
 * name, and keeps it by reference, so a record has to outlive its players, as these do at
 * namespace scope. The intro and the phonics step have classes of their own and take no record.
 */
#include "steps/video/VideoPlayers.h"

#include "steps/video/IntroStep.h"
#include "steps/video/PhonicsStep.h"
#include "steps/video/VideoLessonPlayer.h"

namespace vovo {
namespace {

using enum LoadChainMode;
using enum LessonMovieHost::ShowsLoading;

// Story and Play.

constexpr VideoVariant themeSong{
    .symbol = "_02song_2_580",
    .passes = {quarterSong, {"Musical_Song"}},
    .host = {.mode = StreamFirstMode, .showsLoading = always, .hidesLoadingEarly = true},
    .level234Scale = true,
};
// The host options are given by position here, mode first and showsLoading second, so this record
// depends on the order of those members. hidesLoadingEarly, which themeSong sets, keeps its
// default.
constexpr VideoVariant storySong{
    .symbol = "_06musicalsong_2_654",
    .passes = {quarterSong, {"Story_Song"}},
    .host = {StreamFirstMode, always},
    .level234Scale = true,
};
constexpr VideoVariant singAndDance{
    .symbol = "_10SingAndDance_760",
    .passes = {quarterSong, {"Sing_And_Dance"}},
    .host = {StreamFirstMode, always},
    .level234Scale = true,
};
// With sentenceButtons set, the player looks up prev_sen_btn and next_sen_btn in its clip, so this
// symbol has to contain both. level234Scale stays false, so the player does not enlarge movie_mc;
// enlargesVideo is a separate option that goes to the host.
constexpr VideoVariant musicalStory{
    .symbol = "_05story_2_588",
    .passes = {.programme = musicalStories, .closingFrame = 12},
    .host = {.mode = StreamFirstMode,
             .showsLoading = withStreamVariant,
             .hidesLoadingEarly = true,
             .enlargesVideo = true},
    .captions = {.englishLeading = false},
    .sentenceButtons = true,
};

// Sing and Dance.

constexpr VideoVariant level1StorySong{
    .symbol = "_11Story_Song_mc_761",
    .passes = {monthSongs, {"story_song", {"Song"}}},
    .host = {DeviceFullMode, withStreamVariant},
};
constexpr VideoVariant chantAndDance{
    .symbol = "_12_Story_Chant_mc_762",
    .passes = {monthChants, {"story_chant", {"Song_chant"}}},
    .host = {DeviceFullMode},
};
constexpr VideoVariant wordChant{
    .symbol = "_15_Word_Chant_mc_788",
    .passes = {.programme = wordChants,
               .lesson = {"word_chant", {"Word_Chant"}},
               .waitingFrame = 4},
    .host = {FullOnlyMode, onTablets},
};
// Shares its programme and caption name with wordChant; the step name, the danced flag and the
// host options tell the two apart.
constexpr VideoVariant wordAndDance{
    .symbol = "_16_Word_And_Dance_mc_789",
    .passes = {.programme = wordChants,
               .lesson = {.nowStepName = "word_dance", .captions = {"Word_Chant"}, .danced = true},
               .waitingFrame = 4},
    .host = {.mode = DeviceFullMode, .hidesLoadingEarly = true},
};
constexpr VideoVariant level1SingAndDance{
    .symbol = "_18_good_bye_song_mc_801",
    .passes = {.programme = oneMonthSong,
               .lesson = {.nowStepName = "sing_and_dance", .captions = {"Song"}, .danced = true},
               .waitingFrame = 4},
    .host = {DeviceFullMode},
};
// The only record to set caption_mc_vie_y, here to no value; its other caption options keep their
// defaults.
constexpr VideoVariant goodbyeSong{
    .symbol = "_19_Good_bye_Song_mc_802",
    .passes = {.programme = levelSong,
               .lesson = {"good_bye_song", {"good_bye_song"}},
               .waitingFrame = 4},
    .host = {FullOrIosMode},
    .captions = {.caption_mc_vie_y = std::nullopt},
};

}  // namespace

// The number in a scene name is not the number in its symbol: 19_Sing_And_Dance plays the symbol
// that begins with _18. Similar names need the same care, as 05_Story_Song and 11_Story_Song take
// different records.
StepCatalog videoPlayers() {
    return {
        {"00_Intro", stepKind<IntroStep>()},
        {"01_Theme_Song", stepKind<VideoLessonPlayer>(themeSong)},
        {"02_Musical_Story", stepKind<VideoLessonPlayer>(musicalStory)},
        {"05_Story_Song", stepKind<VideoLessonPlayer>(storySong)},
        {"06_Phonics", stepKind<PhonicsStep>()},
        {"10_Sing_And_Dance", stepKind<VideoLessonPlayer>(singAndDance)},
        {"11_Story_Song", stepKind<VideoLessonPlayer>(level1StorySong)},
        {"12_Story_Chant", stepKind<VideoLessonPlayer>(chantAndDance)},
        {"15_Word_Chant", stepKind<VideoLessonPlayer>(wordChant)},
        {"16_Word_And_Dance", stepKind<VideoLessonPlayer>(wordAndDance)},
        {"19_Sing_And_Dance", stepKind<VideoLessonPlayer>(level1SingAndDance)},
        {"20_Good_bye_Song", stepKind<VideoLessonPlayer>(goodbyeSong)},
    };
}

}  // namespace vovo
