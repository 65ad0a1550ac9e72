#include "navigation/StepScene.h"

namespace vovo {
namespace {

using enum Scene;
using enum ControlBar::Hints;

constexpr SceneHosting plain{};
constexpr SceneHosting hinted{.hints = arrowsAndOk};
constexpr SceneHosting movie{.hints = arrowsAndOk, .awaitsMovie = true};
constexpr SceneHosting video{.playPair = true, .hints = arrowsAndOk, .awaitsMovie = true};
constexpr SceneHosting speakAlong{.hints = arrows, .awaitsMovie = true};

constexpr bool collected = true;

constexpr auto table = std::to_array<StepScene>({
    {intro, "Intro", plain, !collected, {.keys = 1, .main = 1, .end = 2}},
    {themeSong, "Theme Song", video, collected},
    {musicalStory, "Musical Story", video},
    {storyWords, "Story Words"},
    {rolePlay, "Role Play", speakAlong, !collected, {.keys = 4, .main = 4, .end = 5}},
    {storySong, "Story Song", video, collected},
    {phonics, "Phonics", movie},
    {patternPractice, "Pattern Practice"},
    {conversation, "Conversation"},
    {game, "Game And Activity"},
    {singAndDance, "Sing And Dance", video, collected},
    {level1StorySong, "Story Song", video, collected},
    {storyChant, "Chant And Dance", video, collected},
    {songPlay, "Song Play", speakAlong, !collected, {.keys = 7, .main = 7, .end = 9}},
    {word, "Word"},
    {wordChant, "Word Chant", video, collected},
    {wordAndDance, "Word And Dance", video, collected},
    {wordPlay, "Word Play", speakAlong, !collected, {.keys = 3, .main = 5, .end = 8}},
    {level1Game, "Game And Activity", hinted},
    {level1SingAndDance, "Sing And Dance", video, collected},
    {goodbyeSong, "Goodbye Song", video},
    {words, "Words"},
    {shadowingWords, "Shadowing Words"},
    {patterns, "Lines"},
    {shadowingSentences, "Shadowing Sentence"},
    {dictation, "Dictation"},
    {unscramble, "Unscramble"},
    {words2, "Words2"},
    {juniorRolePlay, "Role Play"},
});
static_assert(table.size() == textsOf(Scene{}).size());

}  // namespace

std::span<const StepScene> stepScenes() {
    return table;
}

}  // namespace vovo
