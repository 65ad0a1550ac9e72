/*
 * Maps a course and a day part to a fixed list of scenes. The lists are constant arrays and a
 * SceneList is only a view of one, so a result stays valid as long as the program runs. A level or
 * a scene gives the course and a study type gives the day part, which sceneList then joins into
 * one run.
 */
#include "navigation/SceneList.h"

namespace vovo {
namespace {

using enum Scene;

constexpr std::array storyTotal{intro,        themeSong, musicalStory, storyWords,
                                rolePlay,     storySong, phonics,      patternPractice,
                                conversation, game,      singAndDance};
// Leaves out phonics and conversation, which day B has.
constexpr std::array storyDayA{intro,     themeSong,       musicalStory, storyWords,  rolePlay,
                               storySong, patternPractice, game,         singAndDance};
// Leaves out storySong and singAndDance, and puts the words before the story.
constexpr std::array storyDayB{intro,           themeSong,    storyWords, musicalStory, rolePlay,
                               patternPractice, conversation, phonics,    game};
// Its seven scenes and the three of activityPart together make up storyTotal without the intro.
constexpr std::array musicalPart{themeSong, musicalStory,    storyWords,  rolePlay,
                                 storySong, patternPractice, singAndDance};
constexpr std::array activityPart{phonics, conversation, game};
constexpr std::array storiesOnly{musicalStory};

constexpr std::array level1Total{level1StorySong,    storyChant, word,     wordChant,
                                 wordAndDance,       songPlay,   wordPlay, level1Game,
                                 level1SingAndDance, goodbyeSong};
// Day A leaves out wordPlay and day B wordAndDance; both also change the order of the total.
constexpr std::array level1DayA{level1StorySong,    word,         storyChant,
                                wordChant,          songPlay,     level1Game,
                                level1SingAndDance, wordAndDance, goodbyeSong};
constexpr std::array level1DayB{level1StorySong,    word,       storyChant, wordPlay,
                                level1SingAndDance, level1Game, songPlay,   wordChant,
                                goodbyeSong};

constexpr std::array juniorTotal{words,     words2,        shadowingWords,
                                 patterns,  unscramble,    shadowingSentences,
                                 dictation, juniorRolePlay};
// The same eight scenes as the total in another order; day A has no list of its own and takes the
// total.
constexpr std::array juniorDayB{patterns, shadowingSentences, dictation, unscramble,
                                words2,   juniorRolePlay,     words,     shadowingWords};

struct DayLists {
    SceneList total;
    SceneList dayA;
    SceneList dayB;
};

constexpr DayLists dayListsOf(CourseKind course) {
    switch (course) {
        case CourseKind::singAndDance: return {level1Total, level1DayA, level1DayB};
        case CourseKind::junior: return {juniorTotal, juniorTotal, juniorDayB};
        case CourseKind::storyAndPlay: break;
    }
    return {storyTotal, storyDayA, storyDayB};
}

}  // namespace

CourseKind courseOf(Level level) {
    if (level.elementary) return CourseKind::junior;
    return level.isSingAndDance() ? CourseKind::singAndDance : CourseKind::storyAndPlay;
}

// Relies on the order of the Scene enum, with the last group tested first: wordPlay lies before
// words but after level1StorySong, so it gives singAndDance. A new scene has to stand within its
// course's group.
CourseKind courseOf(Scene scene) {
    if (scene >= words) return CourseKind::junior;
    return scene >= level1StorySong ? CourseKind::singAndDance : CourseKind::storyAndPlay;
}

// Only the first three parts look at the course. With `none` the list is empty, so its front must
// not be read.
SceneList sceneList(CourseKind course, DayPart part) {
    switch (part) {
        case DayPart::Total: return dayListsOf(course).total;
        case DayPart::Day_A_Ary: return dayListsOf(course).dayA;
        case DayPart::Day_B_Ary: return dayListsOf(course).dayB;
        case DayPart::Total_part_1_Ary: return musicalPart;
        case DayPart::Total_part_2_Ary: return activityPart;
        case DayPart::MusicalOnly: return storiesOnly;
        case DayPart::none: break;
    }
    return {};
}

// Any other study type gives the total, so the result never leads to an empty list.
DayPart dayPartOf(StudyType type) {
    if (type == StudyType::day_A) return DayPart::Day_A_Ary;
    return type == StudyType::day_B ? DayPart::Day_B_Ary : DayPart::Total;
}

}  // namespace vovo
