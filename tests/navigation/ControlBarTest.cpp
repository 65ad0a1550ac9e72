/*
 * Presses the buttons of the control bar in steps and menus and checks where the course goes, what
 * the movie is asked to do and which buttons and hints show. Most tests use the probed course,
 * which stands in for the movie and records the calls made to it; the two about academy reviews
 * use the plain course. Scene, play mode, account and product together decide what the bar offers,
 * so each test sets these up before it presses anything.
 */
#include "ProbedCourse.h"

namespace vovo {
namespace {

TEST(ControlBar, PrevAndNextFollowTheListOfTheDayAndTheRunGoesOnFromThere) {
    ProbedCourse course;
    course.openStepChoice({.level = Level::step(7), .day = StudyType::day_B});
    course.clickPanel("allplay_btn");
    course.clickBar("prev_btn");
    EXPECT_EQ(course.place(), "23_Patterns 1");
    for (const char* button : {"next_btn", "next_btn", "next_btn", "prev_btn"})
        course.clickBar(button);
    // From 23, three steps on and one back end at 25. The list played out from there starts with
    // that step, which shows that the run follows the buttons and not its earlier position.
    EXPECT_EQ(course.playRun(), "25 26 27 28");
}

TEST(ControlBar, BackGoesOneMenuAtATimeAndKeepsTheMonth) {
    for (const int month : {1, 9, 10, 11, 12}) {
        SCOPED_TRACE(month);
        ProbedCourse course;
        course.openStep({.level = Level{3}, .month = month}, "03_Story_Words");
        // The expected month is taken from the state once the step is open, not from the loop
        // variable, so the test does not assume that the two are equal.
        const int calendarMonth = course.state.choiceMonth;
        for (const char* reached : {"Main 7", "Main 5", "Main 4", "Main 3"}) {
            // Checked before each click, so it covers the step itself and the menus at Main 7, 5
            // and 4.
            EXPECT_EQ(course.state.choiceMonth, calendarMonth);
            course.clickBar("main_btn");
            course.rig.tick(3);
            EXPECT_EQ(course.place(), reached);
            EXPECT_FALSE(course.barShows("next_btn"));
            EXPECT_EQ(course.get("con_btn_set_mc.stepName_txt.text"), "");
        }
        EXPECT_FALSE(course.barShows("main_btn"));
    }
}

TEST(ControlBar, APersonalAccountGoesBackPastTheDayMenu) {
    ProbedCourse course;
    course.openStepChoice({.level = Level{2}});
    // Changed only after the step menu has opened in the usual way, so the account type can affect
    // just the way back. Other accounts go from Main 7 to Main 5; this one goes straight to Main
    // 4.
    course.state.orgType = OrgType::persnol;
    course.clickBar("main_btn");
    EXPECT_EQ(course.place(), "Main 4");
}

TEST(ControlBar, ThePlayPairPausesAndResumesTheMovie) {
    ProbedCourse course;
    course.openStep({}, "01_Theme_Song");
    course.clickBar("stop_btn");
    course.clickBar("play_btn");
    // Reading the calls also empties the record, so each later check sees only what was asked
    // since this one.
    EXPECT_EQ(course.asked(), "Fstop Fplay");

    // Whichever button shows, it does what the movie needs.
    course.shell.moviePlayingChanged(false);
    course.clickBar("play_btn");
    EXPECT_EQ(course.asked(), "Fstop");
    EXPECT_FALSE(course.barShows("stop_btn"));

    course.probe().track = false;
    course.clickBar("play_btn");
    EXPECT_EQ(course.probe().track, true);

    // Before the movie has come there is nothing to pause.
    course.probe().track = course.probe().movie = std::nullopt;
    course.clickBar("stop_btn");
    EXPECT_TRUE(course.barShows("stop_btn"));
    EXPECT_EQ(course.asked(), "");
}

TEST(ControlBar, AllStoriesCannotBeLeftSidewaysAndTheNextSceneHasItsButtonsBack) {
    ProbedCourse course;
    course.openStepChoice({.level = Level{2}});
    const Node& stop_btn = course.shell.clip.child("con_btn_set_mc.stop_btn");
    // Noted before the run of stories starts, because that run moves the button to the left.
    const double usualPlace = stop_btn.x();
    course.clickPanel("all_story_btn");
    // Code 39 is the right arrow and 13 is Enter; neither may leave the story, just as the next
    // button is hidden.
    course.run("tick 1\n key 39\n key 13");
    EXPECT_EQ(course.place(), "02_Musical_Story 3");
    EXPECT_FALSE(course.barShows("next_btn"));
    EXPECT_LT(stop_btn.x(), usualPlace);
    EXPECT_FALSE(stop_btn.overlaps(course.shell.clip.child("con_btn_set_mc.main_btn")));

    // The run is played to its end first, so the next step shows whether the hidden button and the
    // old position come back.
    course.playRun();
    course.chooseStep("05_Story_Song", {});
    EXPECT_TRUE(course.barShows("next_btn"));
    EXPECT_EQ(stop_btn.x(), usualPlace);
}

TEST(ControlBar, AReviewMonthsStoryBecomesARunOfStoriesThatCannotBeLeftSideways) {
    Course course({"orgMode=ACA"});
    course.openStep({.level = Level{2}, .month = 4, .review = ReviewChoice::ALL},
                    "02_Musical_Story");
    course.rig.tick(2);
    // Stops here if no run of stories was formed, as the button checks below have no meaning
    // without one.
    ASSERT_TRUE(course.state.totalStory);
    EXPECT_EQ(course.get("con_btn_set_mc.prev_btn.visible"), "false");
    EXPECT_EQ(course.get("con_btn_set_mc.next_btn.visible"), "false");
    EXPECT_EQ(course.get("con_btn_set_mc.stop_btn.visible"), "true");
}

TEST(ControlBar, MovingIntoAReviewStepWithoutAChoiceReviewsAllThreeMonths) {
    // The song asks whether to sing or dance, not which month: the role play next to it must not
    // look for lines in the review month itself, which has none.
    Course course({"orgMode=ACA"});
    course.openStep({.level = Level{2}, .month = 4, .aniDance = AniDance::Ani}, "05_Story_Song");
    // The choice must still be unset at this point; otherwise finding ALL afterwards would not
    // show that moving sideways had set it.
    ASSERT_EQ(course.state.reviewChoice, ReviewChoice::none);
    course.forgetEvents();
    // An academy shows no titles.
    course.run("click con_btn_set_mc.prev_btn\n until 04_Role_Play 4 10\n tick 30");
    EXPECT_EQ(course.state.reviewChoice, ReviewChoice::ALL);
    EXPECT_THAT(course.tails("load", "Musical_Story"),
                testing::Contains("Musical_Story_3_1_st.movie ok"));
}

TEST(ControlBar, OnlyTheDeviceWithARemoteShowsHints) {
    // Returns the visible hints in a fixed order, so "lokr" means left, ok and right, and an empty
    // string means none. Each call builds its own course, which keeps one product or scene from
    // affecting the next.
    const auto hintsIn = [](const char* product, const char* scene, bool wholeRun = false) {
        ProbedCourse course({fmt::format("productType={}", product)});
        course.openStep({}, scene);
        if (wholeRun) {
            // The same scene, reached by a run of the whole day.
            course.state.playOnePartState = false;
            // The scene is played again from its first frame because the flag was changed after
            // the scene had already been entered.
            course.rig.stage.handle([&] { course.shell.clip.gotoAndPlay(1); });
            course.skipTitle();
        }
        std::string shown;
        for (const char* hint : {"l", "ok", "r"}) {
            if (course.barShows(fmt::format("icon_{}", hint))) shown += hint;
        }
        return shown;
    };
    // In a run of one step most scenes' arrows do nothing, and then have no hint.
    EXPECT_EQ(hintsIn("BtoB_device", "05_Story_Song"), "ok");
    EXPECT_EQ(hintsIn("BtoB_device", "05_Story_Song", true), "lokr");
    EXPECT_EQ(hintsIn("BtoB_device", "01_Theme_Song"), "lokr");
    EXPECT_EQ(hintsIn("BtoB_device", "13_Song_Play", true), "lr");
    EXPECT_EQ(hintsIn("BtoB_device", "11_Story_Song", true), "okr");
    EXPECT_EQ(hintsIn("BtoB_device", "03_Story_Words"), "");
    EXPECT_EQ(hintsIn("BtoC_device", "05_Story_Song"), "");
}

TEST(ControlBar, TheKnobSetsTheVolumeOfAllSoundOnlyWhileItIsHeld) {
    ProbedCourse course;
    course.openStep({}, "03_Story_Words");
    // Music gives the output something to carry, so that its loudness can follow the knob.
    course.shell.music.FloadBGM();
    course.run("drag con_btn_set_mc.volume_bar_mc.bar_mc con_btn_set_mc.stepName_txt\n tick 30");
    EXPECT_EQ(course.state.volNum, 0);
    EXPECT_EQ(course.rig.audio.loudness(), 0);

    // A plain pointer move after the knob was let go; if the bar still held the knob, the volume
    // would change here.
    course.rig.point(PointerInput::Action::move, {1270, 40});
    EXPECT_EQ(course.state.volNum, 0);
    // Dragging towards the step name ended at 0, and dragging the other way to the close button
    // ends at 1.
    course.run("drag con_btn_set_mc.volume_bar_mc.bar_mc con_btn_set_mc.close_btn\n tick 5");
    EXPECT_EQ(course.state.volNum, 1);
    EXPECT_GT(course.rig.audio.loudness(), 0);

    // The knob was released over the close button, and that must not count as a press of it. Only
    // the real click below ends the program.
    EXPECT_FALSE(course.rig.system.exited);
    course.clickBar("close_btn");
    EXPECT_TRUE(course.rig.system.exited);
}

}  // namespace
}  // namespace vovo
