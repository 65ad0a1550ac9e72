/*
 * Works the screen on which a step or a run of steps is chosen, by pointer and by key, and checks
 * which scenes play and what state they leave. Most tests open the screen for a level, a day or a
 * month, start something, and let playRun end the probing steps until the menus return. The
 * numbers it collects are compared with the expected list. Choices that are cleared at the end of
 * a run have to be read before playRun is called.
 */
#include "ProbedCourse.h"
#include "navigation/StepBoxes.h"

namespace vovo {
namespace {

using enum StudyType;

// One screen to test. The first number in scenes belongs to step_A_1, the second to step_A_2, and
// so on.
struct Day {
    Level level;
    StudyType day;
    /// The scenes of its boxes.
    std::string_view scenes;
};

// The order of the boxes is not always that of the numbers: for level 4 on day_B the second box
// plays scene 03 and the third plays 02.
constexpr Day days[] = {
    {{2}, total, "01 02 03 04 05 06 07 08 09 10"},
    {{3}, day_A, "01 02 03 04 05 07 09 10"},
    {{4}, day_B, "01 03 02 04 07 08 06 09"},
    {{1}, total, "11 12 14 15 16 13 17 18 19 20"},
    {{1}, day_A, "11 14 12 15 13 18 19 16 20"},
    {{1}, day_B, "11 14 12 17 19 18 13 15 20"},
    {Level::step(5), total, "21 27 22 23 26 24 25 28"},
    {Level::step(8), day_A, "21 27 22 23 26 24 25 28"},
    {Level::step(10), day_B, "23 24 25 26 27 28 21 22"},
};

TEST(StepChoice, EveryBoxPlaysItsStepAloneAndTheScreenComesBack) {
    for (const auto& [level, day, scenes] : days) {
        ProbedCourse course;
        course.openStepChoice({.level = level, .day = day});
        int box = 0;
        for (const std::string& scene : split(scenes, " ")) {
            // The box number goes up before it is used, so the names start at step_A_1.
            course.clickPanel(fmt::format("step_A_{}", ++box));
            EXPECT_EQ(course.playRun(), scene) << scenes;
            // An assertion, because the click on the next box needs this screen to be back.
            ASSERT_EQ(course.place(), "Main 7");
        }
        // The loop leaves box at the number of scenes, so with eight of them step_A_9 must not
        // exist.
        EXPECT_FALSE(course.shell.clip.find(fmt::format("choice_step_set_mc.step_A_{}", box + 1)));
        course.clickBar("vovo_btn");
        course.run("until Main 3 10");
    }
}

TEST(StepChoice, TheRemoteAloneLeadsToEveryKindergartenStepAndBack) {
    for (const auto& [level, day, scenes] : days) {
        if (level.elementary) continue;
        ProbedCourse course({"productType=BtoB_device"});
        course.openHome();
        // English, the level, the first month, its first week, and the day.
        course.run(fmt::format("key 50\n key {}\n until Main 4 1", key::digit(level.number)));
        course.run("key 49\n key 13\n key 13\n until Main 5 1");
        // The day has a digit of its own: 6 for total, 3 for day_A and 4 for day_B.
        course.rig.key(key::digit(day == total ? 6 : day == day_A ? 3 : 4));
        course.run("until Main 7 2");
        int box = 0;
        for (const std::string& scene : split(scenes, " ")) {
            // Frame 2 marks the box that the keys stand on. It is box 1 at first, and after each
            // return the arrow at the end of the loop has moved it on by one.
            EXPECT_EQ(course.get(fmt::format("choice_step_set_mc.step_A_{}.frame", ++box)), "2");
            // The first Enter opens the step's scene and the second skips its title, so that a
            // step is running when it is checked.
            course.run("key 13\n tick 1\n key 13\n tick 5");
            EXPECT_NE(course.shell.step(), nullptr);
            EXPECT_THAT(course.place(), testing::StartsWith(scene));
            course.run("key 16777234\n until Main 7 2\n key 39");
        }
        // The arrow at the end of the last round has wrapped to box 1, so this one moves to box 2.
        // Leaving for the screen of the days and coming in again with the digit 6 must put the
        // mark back on box 1.
        course.run("key 39\n key 16777234\n until Main 5 1\n key 54\n until Main 7 3");
        EXPECT_EQ(course.get("choice_step_set_mc.step_A_1.frame"), "2");
        course.run("key 8\n until Main 3 2");
    }
}

TEST(StepChoice, TheRunsWalkTheirLists) {
    struct Run {
        Level level;
        StudyType day;
        const char* button;
        int digit;
        const char* played;
    };
    // A run need not match the boxes of its day. For level 3 on day_B the musical run includes 05
    // and 10, which the full run of that day lacks.
    const Run runs[] = {
        {{2}, total, "play_set_mc_1.allplay_btn", 1, "00 01 02 03 04 05 06 07 08 09 10"},
        {{3}, day_B, "play_set_mc_1.allplay_btn", 1, "00 01 03 02 04 07 08 06 09"},
        {{3}, day_B, "play_set_mc_1.musical_btn", 2, "01 02 03 04 05 07 10"},
        {{4}, day_A, "play_set_mc_1.act_btn", 3, "06 08 09"},
        {{4}, total, "all_story_btn", 5, "02"},
        {{1}, day_A, "play_set_mc_1.allplay_btn", 1, "11 14 12 15 13 18 19 16 20"},
        {Level::step(6), total, "allplay_btn", 1, "21 27 22 23 26 24 25 28"},
        {Level::step(6), day_B, "allplay_btn", 1, "23 24 25 26 27 28"},
    };
    for (const auto& [level, day, button, digit, played] : runs) {
        ProbedCourse course;
        course.openStepChoice({.level = level, .day = day});
        course.clickPanel(button);
        // The run of the digit 5 is the one that sets this flag, and the flag must be down again
        // once the run has ended.
        EXPECT_EQ(course.state.totalStory, digit == 5);
        EXPECT_EQ(course.playRun(), played);
        EXPECT_FALSE(course.state.totalStory);
        // The same run again, now started by its key, must play the same scenes as the button did.
        course.rig.key(key::digit(digit));
        EXPECT_EQ(course.playRun(), played);
        EXPECT_EQ(course.place(), "Main 7");
    }
}

TEST(StepChoice, KeysForRunsThatACourseLacksDoNothing) {
    ProbedCourse junior;
    junior.openStepChoice({.level = Level::step(5)});
    // Codes 50, 51 and 53 are the digits 2, 3 and 5. Enter comes after them and must still find
    // the screen waiting, so that the first box's scene opens.
    junior.run("key 50\n key 51\n key 53\n key 13\n until 21_Words 1 0");

    ProbedCourse level1;
    level1.openStepChoice({.level = Level{1}});
    EXPECT_FALSE(level1.shell.clip.find("choice_step_set_mc.play_set_mc_1.musical_btn"));
    level1.run("key 50\n key 51\n key 53\n key 13\n until 11_Story_Song 1 0");
}

TEST(StepChoice, TheArrowsWrapAlongTheBoxesAndStepBetweenTheRows) {
    struct Case {
        int box, len, code, reached;
    };
    // Left and right wrap round the ends: from box 1 of 9 to box 9, and from box 8 of 8 to box 1.
    // Up and down stay put when there is no row that way. Of nine boxes, box 5 can go both ways,
    // up to 1 and down to 9.
    const Case cases[] = {
        {1, 9, key::left, 9}, {8, 8, key::right, 1}, {4, 8, key::up, 4},     {5, 8, key::up, 1},
        {4, 8, key::down, 8}, {5, 8, key::down, 5},  {5, 9, key::up, 1},     {5, 9, key::down, 9},
        {4, 9, key::up, 4},   {6, 9, key::down, 6},  {5, 10, key::down, 10}, {3, 10, key::tab, 3},
    };
    for (const auto& [box, len, code, reached] : cases) {
        EXPECT_EQ(boxAfterKey(box, len, code), reached) << box << " of " << len << ", key " << code;
    }
}

TEST(StepChoice, AnAcademyIsAskedWhichMonthToReviewOrWhetherToSingOrDance) {
    struct Case {
        Level level;
        int month;
        int box;
        const char* answer;
        const char* outcome;
    };
    // Months 4, 8 and 12 bring up the review question, but not for every box: box 3 of level 1
    // starts at once in month 4. A null answer stands for a box that asks nothing. In the outcome,
    // the review choice comes before the slash and the choice between song and dance after it.
    const Case cases[] = {
        {{2}, 8, 2, "review_pop_mc.b_btn", "02 B/"},
        {{2}, 12, 6, "review_pop_mc.all_btn", "06 ALL/"},
        {{1}, 4, 1, "review_pop_mc.a_btn", "11 A/"},
        {{1}, 4, 6, "review_pop_mc.c_btn", "13 C/"},
        {{1}, 4, 3, nullptr, "14 /"},
        {{2}, 7, 2, nullptr, "02 /"},
        {{2}, 8, 5, "song_dance_pop_mc.song_btn", "05 /Ani"},
        {{2}, 1, 1, "song_dance_pop_mc.dance_btn", "01 /Dance"},
        {{2}, 1, 10, "song_dance_pop_mc.all_btn", "10 ALL/Ani"},
    };
    for (const auto& [level, month, box, answer, outcome] : cases) {
        ProbedCourse course({"orgMode=ACA"});
        course.openStepChoice({.level = level, .month = month});
        course.clickPanel(fmt::format("step_A_{}", box));
        if (answer) course.clickPanel(answer);
        // Read while the step is still open, since both choices must be empty again after playRun.
        EXPECT_EQ(fmt::format("{} {}/{}", course.place().substr(0, 2), course.get("reviewChoice"),
                              course.get("choice_Ani_Dance")),
                  outcome);
        course.playRun();
        EXPECT_EQ(course.get("reviewChoice") + course.get("choice_Ani_Dance"), "");
    }
}

TEST(StepChoice, AClosedPopupLeavesTheScreenToThePointer) {
    ProbedCourse course({"orgMode=ACA"});
    course.openStepChoice({.level = Level{2}});
    course.clickPanel("step_A_1");
    // While the popup is open, the boxes behind it take no clicks.
    EXPECT_FALSE(course.driver.click("choice_step_set_mc.step_A_6"));
    course.clickPanel("song_dance_pop_mc.close_btn");
    // This Enter must start nothing, because the run checked at the end consists of 05 alone.
    course.rig.key(key::enter);
    course.clickPanel("step_A_5");
    course.clickPanel("song_dance_pop_mc.song_btn");
    EXPECT_EQ(course.playRun(), "05");
}

TEST(StepChoice, InAReviewMonthTheKeysPlayAllThreeMonths) {
    // The digits 1 and 5 belong to the two buttons that are hidden in such a month, yet their keys
    // must still work.
    for (const int code :
         {key::enter, key::digit(1), key::digit(2), key::digit(3), key::digit(5)}) {
        ProbedCourse course({"orgMode=ACA"});
        course.openStepChoice({.level = Level{2}, .month = 4});
        EXPECT_FALSE(course.shows("choice_step_set_mc.play_set_mc_1.allplay_btn"));
        EXPECT_FALSE(course.shows("choice_step_set_mc.all_story_btn"));
        course.rig.key(code);
        EXPECT_NE(course.shell.clip.currentScene(), mainScene) << code;
        EXPECT_EQ(course.state.reviewChoice, ReviewChoice::ALL) << code;
    }
}

TEST(StepChoice, TheCaptionOptionsActAtOnceButTheScreenFollowsOnItsNextVisit) {
    ProbedCourse course;
    course.openStepChoice({.level = Level{2}});
    const auto firstTitle = [&] {
        return course.get("choice_step_set_mc.step_A_1.step_title_mc.txt.text");
    };
    // Codes 56 and 57 are the digits 8 and 9. Together they change the language and turn the
    // captions off in the state, while the title on the screen stays in English.
    course.run("key 56\n key 57");
    EXPECT_EQ(course.state.choiceLan, Language::chi);
    EXPECT_FALSE(course.state.captionState);
    EXPECT_FALSE(course.shows("option_lan_mc"));
    EXPECT_EQ(firstTitle(), "Theme Song");

    // Plays a step only to leave the screen and come back, which is when the titles are written in
    // the new language.
    course.rig.key(key::enter);
    course.playRun();
    EXPECT_EQ(firstTitle(), "主题歌");
    EXPECT_EQ(course.get("choice_step_set_mc.all_story_btn.frame"), "3");
    course.run("click option_lan_mc.kor_btn");
    EXPECT_EQ(course.state.choiceLan, Language::kor);
    // The two frame numbers are joined as text: "12" means frame 1 for the chosen language's
    // button and frame 2 for the other.
    EXPECT_EQ(course.get("option_lan_mc.kor_btn.frame") + course.get("option_lan_mc.chi_btn.frame"),
              "12");
}

TEST(StepChoice, TheSessionLogHearsOfEveryVisitAndChoice) {
    ProbedCourse course({"productType=BtoB_device"});
    course.openStepChoice({.level = Level{2}});
    // Drops the requests made on the way to this screen, so that what follows is caused by the
    // keys alone.
    course.rig.transport.requests.clear();
    // The arrow and Enter open box 2, key 8 leads back, the digit 1 starts the full run, key 8
    // leads back again, and the digit 5 starts the story run. Each return reports the study time.
    course.run("key 39\n key 13\n tick 1\n key 8\n tick 1\n key 49\n key 8\n tick 1\n key 53");
    std::vector<std::string> told;
    for (const Request& request : course.rig.transport.requests) {
        for (const auto& [name, value] : request.query) {
            if (name == "op" || name == "scene") told.push_back(value);
        }
    }
    EXPECT_THAT(told,
                testing::ElementsAre("FclickOnePart", "02_Musical_Story", "FsaveTotalStudyTime",
                                     "FclickAllPlay", "FsaveTotalStudyTime", "FallMusical"));
}

TEST(StepChoice, AtRestItDrawsNothing) {
    ProbedCourse course;
    course.openStepChoice({.level = Level{2}});
    course.rig.tick(60);
    // The first drawing has the whole screen to paint, so a count above zero shows that the
    // renderer does report changes. Without it, the zeros below would prove little.
    EXPECT_GT(course.rig.renderer.drawChanges({1280, 800}), 0);
    for (int tick = 0; tick < 60; ++tick) {
        course.rig.tick();
        ASSERT_EQ(course.rig.renderer.drawChanges({1280, 800}), 0);
    }
}

}  // namespace
}  // namespace vovo
