// The step scenes, in the order of the shell's timeline, and where each one's frames lie.
#pragma once

#include <array>
#include <optional>

#include "platform/EnumText.h"

namespace vovo {

class Clip;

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

inline constexpr std::size_t sceneCount = textsOf(Scene{}).size();

/// The frames of a step scene, as the shell's artwork labels them ("title", "main", "end" and,
/// where the remote takes over before the main frame, "keys"), counted within the scene.
struct SceneFrames {
    /// Where the timeline enters a scene: in all but the intro its loading frame.
    static constexpr int first = 1;

    /// The intro has none. In the others the title follows the loading frame.
    std::optional<int> title;
    /// The step is made here, and lives until the timeline leaves it.
    int main = 0;
    /// From here until the end frame the remote steers the step.
    int keys = 0;
    int end = 0;

    /// Where a title that is skipped goes: the main frame, or one that plays on into it.
    int afterTitle() const { return title.value_or(0) + 1; }

    bool operator==(const SceneFrames&) const = default;
};

/// Throws `ArtError`, naming the shell's symbol, if the scene lacks a label that every scene has.
SceneFrames framesOf(const Clip& shell, Scene scene);

/// The frame of one of the scene's labels. Throws `ArtError` if it has no such label.
int frameOf(const Clip& shell, Scene scene, std::string_view label);

}  // namespace vovo
