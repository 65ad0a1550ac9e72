// The step scenes, in the order of the shell's timeline.
#pragma once

#include <array>

#include "platform/EnumText.h"

namespace vovo {

enum class Scene {
    intro,
    // Story and Play, the course of levels "2" to "4".
    themeSong,
    musicalStory,
    storyWords,
    rolePlay,
    storySong,
    phonics,
    patternPractice,
    conversation,
    game,
    singAndDance,
    // Sing and Dance, the course of level "1".
    level1StorySong,
    storyChant,
    songPlay,
    word,
    wordChant,
    wordAndDance,
    wordPlay,
    level1Game,
    level1SingAndDance,
    goodbyeSong,
    // The elementary course.
    words,
    shadowingWords,
    patterns,
    shadowingSentences,
    dictation,
    unscramble,
    words2,
    juniorRolePlay,
};

constexpr auto textsOf(Scene) {
    return std::array{"00_Intro",
                      "01_Theme_Song",
                      "02_Musical_Story",
                      "03_Story_Words",
                      "04_Role_Play",
                      "05_Story_Song",
                      "06_Phonics",
                      "07_Pattern_Practice",
                      "08_Conversation",
                      "09_Game_And_Activity",
                      "10_Sing_And_Dance",
                      "11_Story_Song",
                      "12_Story_Chant",
                      "13_Song_Play",
                      "14_Word",
                      "15_Word_Chant",
                      "16_Word_And_Dance",
                      "17_Word_Play",
                      "18_Game_And_Activity",
                      "19_Sing_And_Dance",
                      "20_Good_bye_Song",
                      "21_Words",
                      "22_Shadowing_Words",
                      "23_Patterns",
                      "24_Shadowing_Sentences",
                      "25_Dictation",
                      "26_Unscramble",
                      "27_Words2",
                      "28_Role_Play"};
}

/// The frames that all scenes but the intro begin with.
namespace sceneFrame {
inline constexpr int loading = 1;
inline constexpr int title = 2;
/// The main frame, or one that plays on into it.
inline constexpr int afterTitle = 3;
}  // namespace sceneFrame

}  // namespace vovo
