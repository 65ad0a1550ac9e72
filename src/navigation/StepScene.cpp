/*
 * Keeps one constant row per step scene: its two titles, what its main frame shows and whether the
 * collection plays it. `stepScene` indexes the table by the enumerator's value and does not
 * compare the row's `scene`, so the rows have to stand in the order of `Scene`.
 */
#include "navigation/StepScene.h"

namespace vovo {
namespace {

using enum Scene;
using enum ControlBar::Hints;

constexpr SceneHosting hinted{.hints = arrowsAndOk};
constexpr SceneHosting movie{.hints = arrowsAndOk, .awaitsMovie = true};
constexpr SceneHosting video{.playPair = true, .hints = arrowsAndOk, .awaitsMovie = true};
constexpr SceneHosting speakAlong{.hints = arrows, .awaitsMovie = true};

constexpr bool collected = true;

// A row that ends after its titles takes the defaults: no play pair, no hints, no loading display
// for a movie and no place in the collection.
constexpr auto table = std::to_array<StepScene>({
    {intro, "Intro", "开场"},
    {themeSong, "Theme Song", "主题歌", video, collected},
    {musicalStory, "Musical Story", "音乐故事", video},
    {storyWords, "Story Words", "故事单词"},
    {rolePlay, "Role Play", "角色扮演", speakAlong},
    {storySong, "Story Song", "故事歌曲", video, collected},
    {phonics, "Phonics", "自然拼读", movie},
    {patternPractice, "Pattern Practice", "句型练习"},
    {conversation, "Conversation", "情景对话"},
    {game, "Game And Activity", "游戏与活动"},
    {singAndDance, "Sing And Dance", "唱歌跳舞", video, collected},
    {level1StorySong, "Story Song", "故事歌曲", video, collected},
    {storyChant, "Chant And Dance", "童谣舞蹈", video, collected},
    {songPlay, "Song Play", "歌曲跟唱", speakAlong},
    {word, "Word", "单词"},
    {wordChant, "Word Chant", "单词童谣", video, collected},
    {wordAndDance, "Word And Dance", "单词舞蹈", video, collected},
    {wordPlay, "Word Play", "单词跟读", speakAlong},
    {level1Game, "Game And Activity", "游戏与活动", hinted},
    {level1SingAndDance, "Sing And Dance", "唱歌跳舞", video, collected},
    {goodbyeSong, "Goodbye Song", "再见歌", video},
    {words, "Words", "单词"},
    {shadowingWords, "Shadowing Words", "单词跟读"},
    {patterns, "Lines", "句型"},
    {shadowingSentences, "Shadowing Sentence", "句子跟读"},
    {dictation, "Dictation", "听写"},
    {unscramble, "Unscramble", "连词成句"},
    {words2, "Words2", "单词配对"},
    {juniorRolePlay, "Role Play", "角色扮演"},
});
// Only the number of rows is checked here. A new scene needs its row at the same place as its
// enumerator, or the lookup gives a neighbour's titles.
static_assert(table.size() == textsOf(Scene{}).size());

}  // namespace

std::span<const StepScene> stepScenes() {
    return table;
}

}  // namespace vovo
