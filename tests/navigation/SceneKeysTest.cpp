/*
 * Sends keys to step scenes and checks what they cause: the calls that reach the recording step,
 * the buttons that show, or the scene reached. A test opens a scene through ProbedCourse, sets the
 * probe or the course state to the situation it needs, and then presses keys. Reading the log
 * empties it, so an expected text holds the calls since the last reading, in the order they came.
 */
#include "ProbedCourse.h"

namespace vovo {
namespace {

TEST(SceneKeys, EnterAndTheDigitsReachWhatEachKindOfStepOffers) {
    struct Case {
        std::vector<const char*> scenes;
        /// For Enter, and then the digits 1 to 9.
        const char* asked;
    };
    // Digits that do nothing leave no mark in the text. For "00_Intro" it is Enter that gives
    // "Fstop", and all nine digits are silent; for "05_Story_Song" three of the nine ask
    // something. An empty text means that neither Enter nor a digit reaches the step.
    const Case cases[] = {
        {{"00_Intro", "06_Phonics"}, "Fstop"},
        {{"01_Theme_Song", "02_Musical_Story", "05_Story_Song", "10_Sing_And_Dance",
          "11_Story_Song", "12_Story_Chant", "15_Word_Chant", "16_Word_And_Dance",
          "19_Sing_And_Dance", "20_Good_bye_Song"},
         "Fstop FchangeLan FchangeToKor FchangeToChi"},
        {{"04_Role_Play", "13_Song_Play", "17_Word_Play"},
         "Fplay FchangeKey FchangeToKor FchangeToChi"},
        {{"03_Story_Words", "14_Word"},
         "Fmp3StopAndPlay FchangeLan FchangeToKor FchangeToChi FprevQues FnextQues"},
        {{"07_Pattern_Practice"},
         "Fmp3StopAndPlay FchangeLan FchangeToKor FchangeToChi FprevQues FchangeRepeatNum "
         "FnextQues"},
        {{"08_Conversation"},
         "Fmp3StopAndPlay FchangeLan FchangeToKor FchangeToChi FchangeToVie FnextQues"},
        {{"09_Game_And_Activity", "18_Game_And_Activity"},
         "Fmp3StopAndPlay FchangeLan FchangeToKor FchangeToChi FprevQues FplayNumEvent FnextQues"},
        {{"21_Words", "28_Role_Play"}, ""},
    };
    for (const auto& [scenes, asked] : cases) {
        for (const char* scene : scenes) {
            // A new course for each scene, so that neither a pause nor a logged call carries over
            // to the next one.
            ProbedCourse course;
            course.openStep({}, scene);
            course.rig.key(key::enter);
            for (int digit = 1; digit <= 9; ++digit) course.rig.key(key::digit(digit));
            EXPECT_EQ(course.asked(), asked) << scene;
        }
    }
}

TEST(SceneKeys, SomeKeysWaitForTheirStepToBeReady) {
    ProbedCourse game;
    game.openStep({}, "09_Game_And_Activity");
    // Codes 49 to 51 are the digits 1 to 3. With the flag off the first still arrives, while the
    // two that pick a language directly are dropped.
    game.probe().languageKeys = false;
    game.run("key 49\n key 50\n key 51");
    EXPECT_EQ(game.asked(), "FchangeLan");

    ProbedCourse talk;
    talk.openStep({}, "08_Conversation");
    // Makes conversation() return null, and then both Enter and the digit 1 are ignored.
    talk.probe().talking = false;
    talk.run("key 13\n key 49");
    EXPECT_EQ(talk.asked(), "");

    ProbedCourse song;
    song.openStep({}, "05_Story_Song");
    // With no movie to ask about, Enter can neither stop nor play, and the stop button must stay
    // as it was.
    song.probe().movie.reset();
    song.run("key 13");
    EXPECT_EQ(song.asked(), "");
    EXPECT_TRUE(song.barShows("stop_btn"));
}

TEST(SceneKeys, EnterKeepsTheButtonsInStepWithThePause) {
    ProbedCourse story;
    story.openStep({}, "02_Musical_Story");
    story.run("key 13");
    EXPECT_FALSE(story.barShows("stop_btn"));
    // A movie with a track for each language stands still while its track plays.
    story.probe().track = true;
    // The movie already stands still after the first Enter, yet the playing track makes this one
    // ask for Fstop again. Only when both are still does the third Enter ask for Fplay.
    story.run("key 13");
    story.probe().track = false;
    story.run("key 13");
    EXPECT_EQ(story.asked(), "Fstop Fstop Fplay");
    EXPECT_FALSE(story.barShows("play_btn"));

    ProbedCourse patterns;
    patterns.openStep({}, "07_Pattern_Practice");
    patterns.run("key 13");
    EXPECT_TRUE(patterns.probe().control.showsPaused());
    patterns.run("key 13");
    EXPECT_FALSE(patterns.probe().control.showsPaused());

    ProbedCourse rolePlay;
    rolePlay.openStep({}, "04_Role_Play");
    // An untouched probe gets Fplay from the first Enter in this scene, as the table above shows.
    // With this flag set the order turns round.
    rolePlay.probe().playIng = true;
    rolePlay.run("key 13\n key 13");
    EXPECT_EQ(rolePlay.asked(), "Fstop Fplay");
}

TEST(SceneKeys, TheArrowsMoveAlongTheRunWhereTheSceneAllowsIt) {
    struct Case {
        const char* scene;
        bool wholeRun;
        int code;
        const char* reached;
    };
    // With the whole run playing, both arrows work in the middle of it. In a single part the scene
    // decides: "01_Theme_Song" allows both directions, "08_Conversation" only the right one and
    // "03_Story_Words" neither.
    const Case cases[] = {
        {"03_Story_Words", true, key::left, "02_Musical_Story"},
        {"03_Story_Words", true, key::right, "04_Role_Play"},
        {"03_Story_Words", false, key::left, "03_Story_Words"},
        {"03_Story_Words", false, key::right, "03_Story_Words"},
        {"01_Theme_Song", false, key::left, "00_Intro"},
        {"01_Theme_Song", false, key::right, "02_Musical_Story"},
        {"08_Conversation", false, key::left, "08_Conversation"},
        {"08_Conversation", false, key::right, "09_Game_And_Activity"},
        {"00_Intro", true, key::left, "Main"},
        {"19_Sing_And_Dance", true, key::right, "19_Sing_And_Dance"},
        {"20_Good_bye_Song", true, key::left, "19_Sing_And_Dance"},
    };
    for (const auto& [scene, wholeRun, code, reached] : cases) {
        SCOPED_TRACE(fmt::format("{}, key {}", scene, code));
        ProbedCourse course;
        course.openStep({}, scene);
        // Set after the scene has opened, so the key must go by the state at the moment it is
        // pressed.
        course.state.playOnePartState = !wholeRun;
        course.rig.key(code);
        EXPECT_EQ(course.shell.clip.currentScene(), reached);
        // Where the arrow leads nowhere, Backspace proves that the scene still listens to keys.
        // The string_view makes this a comparison of text and not of pointers.
        if (std::string_view(scene) == reached) {
            course.rig.key(key::backspace);
            EXPECT_EQ(course.place(), "Main 6");
        }
    }
}

TEST(SceneKeys, OnATitleTheArrowsAlwaysMoveAndEnterSkips) {
    ProbedCourse course;
    course.openStepChoice({.level = Level{2}});
    course.chooseStep("03_Story_Words", {});
    course.run("tick 1\n key 39\n tick 10");
    EXPECT_EQ(course.place(), "04_Role_Play 2");
    EXPECT_GT(course.rig.audio.loudness(), 0);

    // Frame 4 is the main frame of this scene, one later than in most others. The title's sound
    // must end together with the title.
    course.run("key 13\n key 13\n tick 2");
    EXPECT_EQ(course.place(), "04_Role_Play 4");
    EXPECT_EQ(course.rig.audio.loudness(), 0);
}

}  // namespace
}  // namespace vovo
