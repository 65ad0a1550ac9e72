/*
 * Starts the whole application in a test rig and checks what it has settled on by the time it
 * shows the login or the main scene. A Course takes settings as KEY=VALUE texts and, where needed,
 * a function that prepares the driver, for instance with a refused permission or a failing file.
 * Scripted commands then move it on, such as "tick 30" or "until Main 3 2", and the tests read its
 * state, clips and recorded events. The folder test calls the path functions directly, without a
 * Course.
 */
#include "core/ContentPaths.h"
#include "core/Product.h"
#include "login/LoginCourse.h"
#include "support/TempFolder.h"

namespace vovo {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

TEST(StartUp, EveryProductStartsAsItsTableSaysOnEverySystem) {
    const struct {
        // Joined with single spaces. Three products have an empty userType, which leaves the space
        // at the end of their texts.
        std::string product;
        /// gradeType, phonicsShowMode, loginCheckState, deviceType and userType.
        std::string settings;
        bool online;
        bool logsIn;
    } products[] = {
        {"BtoB_device", "KIDS false true mini ", false, true},
        {"BtoB_online", "ALL false true tablet ", true, true},
        {"BtoC_device", "ALL true false tablet offline", false, false},
        {"BtoC_online", "ALL false true tablet ", true, false},
    };
    for (const auto& [product, settings, online, logsIn] : products) {
        for (const std::string os : {"Windows 11", "iPhone OS 17", "Linux 6.1"}) {
            SCOPED_TRACE(fmt::format("{} on {}", product, os));
            // Linux counts as mobile here, as does the iPhone: of the three systems only Windows
            // is not.
            const bool mobile = os != "Windows 11";
            Course course({"productType=" + product, "os=" + os});
            EXPECT_EQ(fmt::format("{} {} {} {} {}", course.get("gradeType"),
                                  course.get("phonicsShowMode"), course.get("loginCheckState"),
                                  course.get("deviceType"), course.get("userType")),
                      settings);
            // An online product reads below the test server's address, a device product from a
            // relative path.
            const std::string base = online ? course.driver.server->address() + "/solution/" : "";
            EXPECT_EQ(contentRoot(course.state), base + "contents_TOTAL/contents_BtoC_T");
            EXPECT_EQ(elementaryRoot(course.state), base + "contents_TOTAL/contents_BtoC_Ele_T");
            EXPECT_TRUE(course.rig.system.fullScreen);
            // The flag stands for a count: one load of the version file for an online product on a
            // mobile system, none otherwise.
            EXPECT_EQ(course.events("load", "AppVersionMobile_vovo.xml ok").size(),
                      online && mobile);
            EXPECT_EQ(bool(course.driver.get("_input_txt.text")), online && logsIn && mobile);

            course.run("tick 30");
            EXPECT_EQ(shows(course, "login_box_mc"), logsIn);
            // A product with a login waits on frame 1 with the box showing. The others have moved
            // on to frame 3 by themselves.
            EXPECT_EQ(course.shell.clip.currentFrame(), logsIn ? 1 : 3);
            if (logsIn) logIn(course, "demo");
            course.run("until Main 3 2");
            // Again a flag as a count: exactly one login query, or none for a product that never
            // logs in.
            EXPECT_EQ(queries(course, loginPage).size(), logsIn);
        }
    }
}

// The two switches are tried in all four combinations, which shows that neither affects the
// other's result. The academy changes only the elementary root; the Vietnamese switch decides
// which of viet_btn and no_btn is showing.
TEST(StartUp, TheBuildSwitchesChooseTheAcademysRootAndTheVietnameseButton) {
    for (const bool academy : {false, true}) {
        for (const bool vietnamese : {false, true}) {
            SCOPED_TRACE(fmt::format("academy {} vietnamese {}", academy, vietnamese));
            Course course({"productType=BtoC_device", academy ? "orgMode=ACA" : "orgMode=",
                           vietnamese ? "vieMode=VIE" : "vieMode="});
            course.run("until Main 3 2");
            EXPECT_EQ(contentRoot(course.state), "contents_TOTAL/contents_BtoC_T");
            EXPECT_EQ(elementaryRoot(course.state), academy ? "contents_TOTAL/contents_BtoC_Ele_ACA"
                                                            : "contents_TOTAL/contents_BtoC_Ele_T");
            EXPECT_EQ(shows(course, "lan_choice_mc.viet_btn"), vietnamese);
            EXPECT_EQ(shows(course, "lan_choice_mc.no_btn"), !vietnamese);
        }
    }
}

// The prefix depends on product, system and folder. While no lessons are in the folder, the device
// products on Linux and iPad read from shared storage; Windows and the online product get an empty
// prefix.
TEST(StartUp, ADeviceProductReadsFromSharedStorageUnlessItsFolderHoldsLessons) {
    const TempFolder application;
    const auto prefix = [&](ProductType product, const std::string& os) {
        Configuration configuration;
        configuration.productType = product;
        SessionState state;
        state.nowOsName = os;
        FsetInfo(state, configuration);
        return contentPrefix(state, {application.path, {}});
    };
    const auto root = application.path / "contents_TOTAL/contents_BtoC_T";
    // A thumbnail folder alone does not count as lessons, so the contents root exists and shared
    // storage is still chosen.
    std::filesystem::create_directories(root / "storage_thumnail");
    EXPECT_EQ(prefix(ProductType::BtoB_device, "Linux"), "file:///storage/emulated/0/");
    EXPECT_EQ(prefix(ProductType::BtoC_device, "iPad"), "file:///storage/emulated/0/");
    EXPECT_EQ(prefix(ProductType::BtoC_device, "Windows 10"), "");
    EXPECT_EQ(prefix(ProductType::BtoC_online, "Linux"), "");
    // With one month folder in place the same product on Linux reads from the application's
    // folder, shown by the empty prefix.
    std::filesystem::create_directories(root / "Level_1/Month_3");
    EXPECT_EQ(prefix(ProductType::BtoC_device, "Linux"), "");
}

// Microphone comes first and files second. After a refusal the second question is not asked, yet
// the main scene is still reached.
TEST(StartUp, ARefusedMicrophoneEndsThePermissionChainButNotTheStart) {
    EXPECT_THAT(Course().rig.system.asked, ElementsAre(Permission::microphone, Permission::files));
    Course course({}, [](Driver& driver) { driver.rig.system.refused = {Permission::microphone}; });
    course.run("until Main 3 2");
    EXPECT_THAT(course.rig.system.asked, ElementsAre(Permission::microphone));
}

TEST(StartUp, TheFontIsRegisteredOnlyFromASoundMovieAndIsTheTitleFace) {
    std::set<double> widths;
    // One good load, one that fails and one whose bytes are garbled. Only the first may register
    // the font.
    for (const auto& [fault, registered] :
         {std::pair{Fault{}, true}, {{.fail = true}, false}, {{.garble = true}, false}}) {
        Course course({}, with("font.movie", fault));
        course.run("until Main 3 2");
        EXPECT_EQ(course.rig.stage.fonts.isRegistered("NanumGothicExtraBold"), registered);
        // The same text is measured after each of the three starts. A set keeps equal widths once,
        // so a single entry means that the registered face and the fallback measure alike.
        widths.insert(
            TextField(course.rig.stage, {.text = "Vovo English", .size = 40}).textWidth());
    }
    EXPECT_EQ(widths.size(), 1U) << "the movie's font is the one that the system has";
}

TEST(StartUp, TheTitleFontReplacesTheSystemsFaceInTextsThatAreShowing) {
    // The failed load leaves the title font's name unregistered, so the field begins with the
    // system's face.
    Course course({"productType=BtoB_device"}, with("font.movie", {.fail = true}));
    course.run("type a teacher's ID");
    const TextField& field = course.shell.clip.text("login_box_mc.input_set_mc.id_txt");
    const double before = field.textWidth();
    // A clearly narrower face is registered under the title font's name, so that a change of face
    // shows in the width. The test needs this font installed on the machine.
    const auto other = readFile("/usr/share/fonts/truetype/nanum/NanumPen.ttf");
    ASSERT_TRUE(ok(other));
    ASSERT_TRUE(ok(course.rig.stage.addFont("NanumGothicExtraBold", *other)));
    // The field was fetched before the font was added and its text is not set again, so the
    // narrower width proves that a text already showing is measured anew.
    EXPECT_LT(field.textWidth(), before * 0.9);
}

TEST(StartUp, TheApplicationEndsAfterADay) {
    Course course;
    // At this rate a frame lasts 100 seconds, so a whole day holds only 864 of them.
    course.rig.stage.setFrameRate(0.01);
    // A day has 86,400 seconds. The clock stands one second short of it, and the wait below covers
    // that second.
    course.rig.clock.set(86'399s);
    course.rig.stage.run();
    EXPECT_FALSE(course.rig.system.exited);
    course.rig.wait(1s);
    EXPECT_TRUE(course.rig.system.exited);
}

TEST(StartUp, TheLoadingDisplayMovesOnlyWhileItIsShownAndNotForAFastLoad) {
    Course course({"productType=BtoB_online"});
    // The stage's revision grows when something on it changes, so the difference counts the
    // changes during these ticks.
    const auto changesDuring = [&course](int ticks) {
        const auto before = course.rig.stage.revision();
        course.rig.tick(ticks);
        return course.rig.stage.revision() - before;
    };
    course.run("tick 60");
    EXPECT_EQ(changesDuring(30), 0U);
    // The second round shows that the delay starts afresh with each load: the first 5 ticks change
    // nothing again, although the display has already moved once.
    for (int load = 0; load < 2; ++load) {
        course.shell.loading_mc.show();
        EXPECT_EQ(changesDuring(5), 0U);
        EXPECT_GT(changesDuring(30), 20U);
        course.shell.loading_mc.hide();
        EXPECT_EQ(changesDuring(30), 0U);
    }
}

}  // namespace
}  // namespace vovo
