/*
 * Feeds the application different replies to its version request and checks when the popup shows.
 * It needs a version newer than the application's, and a shell that is on an early screen or on a
 * step's main frame when the reply is there. While it shows over the login, the native ID input is
 * hidden, and closing it gives the input back.
 */
#include "LoginCourse.h"
#include "core/login/UpdatePopup.h"

namespace vovo {
namespace {

using namespace std::chrono_literals;

const std::string popup = "update_checking_pop_mc";

// The root sets a default namespace of its own, so the version has to be found in spite of it.
std::function<void(Driver&)> serving(const std::string& version, Time delay = {}) {
    return with("AppVersion", {.delay = delay,
                               .reply = "<update xmlns='urn:other'><versionNumber>" + version +
                                        "</versionNumber></update>"});
}

TEST(UpdatePopup, VersionsCompareAsDottedNumbers) {
    // Compared as text, 2.0.10 would come before 2.0.9 and 10.0 before 9.9.9. A further part
    // counts as well, as in 2.0.4.1.
    for (const auto& [newer, older] : {std::pair{"2.0.5", "2.0.4"},
                                       {"2.0.10", "2.0.9"},
                                       {"10.0", "9.9.9"},
                                       {"2.0.4.1", "2.0.4"}}) {
        EXPECT_TRUE(isNewerVersion(newer, older)) << newer;
        EXPECT_FALSE(isNewerVersion(older, newer)) << newer;
    }
    // None of these is newer than 2.1: a trailing .0 adds nothing, and a malformed text is refused
    // whole, so "3..0" does not pass as 3.
    for (const char* version : {"2.1", "2.1.0", "", "soon", "3..0"}) {
        EXPECT_FALSE(isNewerVersion(version, "2.1")) << version;
    }
}

TEST(UpdatePopup, ItOffersTheStoreAndGivesTheIdInputBack) {
    Course course({"productType=BtoB_online"}, serving("99.0"));
    course.run("tick 15\nclick " + popup + ".pop_mc.download_btn");
    EXPECT_THAT(course.rig.system.openedPages,
                testing::ElementsAre(course.driver.server->address() +
                                     "/setup_Ferrow_online_android.php?action=AboutKob"));
    EXPECT_FALSE(shows(course, "_input_txt"));
    course.run("click " + popup + ".pop_mc.close_btn");
    EXPECT_FALSE(shows(course, popup));
    // The login types its ID, so it gets through only if the input has come back.
    logIn(course, "demo");
    course.run("until Main 3 2");
}

TEST(UpdatePopup, ItStaysAwayWithoutANewerVersion) {
    // In turn: the server's own answer, a failed request, a reply with no version, and one with an
    // older version.
    for (const auto& prepare : {with("AppVersion", {}), with("AppVersion", {.fail = true}),
                                with("AppVersion", {.reply = "<update/>"}), serving("1.9")}) {
        Course course({"productType=BtoB_online"}, prepare);
        EXPECT_FALSE(shows(course, popup));
        EXPECT_TRUE(shows(course, "_input_txt"));
    }
}

TEST(UpdatePopup, ItShowsUpToTheLevelMenuAndGoesWhenTheShellMovesOn) {
    for (const bool replyOnMonthMenu : {false, true}) {
        Course course({"productType=BtoC_online"}, serving("99.0", 1s));
        course.run("until Main 3");
        if (!replyOnMonthMenu) {
            course.rig.wait(2s);
            EXPECT_TRUE(shows(course, popup));
        }
        course.state.choiceLevel = Level{2};
        course.rig.stage.handle([&] { course.shell.clip.gotoAndStop(mainFrame::monthMenu); });
        course.rig.wait(2s);
        EXPECT_FALSE(shows(course, popup));
    }
}

TEST(UpdatePopup, ItShowsOverAStepOnItsMainFrameInTheMenusLanguage) {
    for (const Language lan : allLanguages) {
        SCOPED_TRACE(toString(lan));
        Course course({"productType=BtoC_online", "vieMode=VIE"}, serving("99.0", 40s));
        course.openStep({.level = Level{2}, .lan = lan}, "03_Story_Words");
        ASSERT_LT(course.rig.clock.now(), 40s) << "the reply came before the step";
        EXPECT_FALSE(shows(course, popup));
        // Waits just for the rest of the 40 seconds, so that the reply falls into the step; the
        // assertion above makes sure that a rest is left.
        course.rig.wait(40s - course.rig.clock.now());
        course.run("tick 12");
        ASSERT_TRUE(course.shell.isOn("03_Story_Words", 3));
        EXPECT_TRUE(shows(course, popup));
        // Chinese has frame 3; Vietnamese gets frame 1 like the others, even with vieMode on.
        EXPECT_EQ(course.get(popup + ".pop_mc.words_mc.frame"), lan == Language::chi ? "3" : "1");
        course.run("click con_btn_set_mc.vovo_btn\nuntil Main 3");
        EXPECT_FALSE(shows(course, popup));
    }
}

}  // namespace
}  // namespace vovo
