/*
 * Drives the whole application through typed commands and checks what shows, the session's state
 * and the queries the server received. Courses built by start() share the fixture's data folder,
 * through which an accepted ID passes from one start to the next; those built directly are not
 * given that folder. Inner blocks end one course before the next one starts. Because a stored ID
 * is checked during the start itself, faults for that check go in through the prepare function,
 * while later ones are injected into the running course. Key 13 is Enter, 38 is Up and 40 is Down.
 */
#include "LoginCourse.h"
#include "support/TempFolder.h"

namespace vovo {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

const std::string online = "productType=BtoB_online";
const std::string device = "productType=BtoB_device";
const std::string inputs = "login_box_mc.input_set_mc.";

// The fields go into the XML as they are, so a caller writes the tags itself and can leave some
// out or give odd values.
Fault replying(const std::string& fields) {
    return {.reply = "<login>" + fields + "</login>"};
}

/// One machine, on which the application is started again and again.
class LoginTest : public testing::Test {
protected:
    Course start(std::vector<std::string> settings = {},
                 const std::function<void(Driver&)>& prepare = {}) {
        // The common settings go in front, so that those of the test follow them.
        settings.insert(settings.begin(), {online, "dataDir=" + data.path.string()});
        return Course(settings, prepare);
    }

    void remember(const std::string& id) {
        // The reply accepts whatever ID is typed, so even one that the server itself refuses, such
        // as "gone", gets stored. The fault ends with this course, and the next start meets the
        // server's own answer.
        Course course =
            start({}, with(loginPage, replying("<status>OPEN</status><id>" + id + "</id>")));
        logIn(course, id);
    }

    TempFolder data;
};

TEST_F(LoginTest, AnAcceptedIdIsRememberedAndSentAtTheNextStart) {
    {
        Course course = start();
        course.run("tick 20\ntype kids\nclick " + inputs + "pw_txt\ntype hunter2");
        course.run("click " + inputs + "ok_btn");
        EXPECT_EQ(alertPicture(course), 1);
        course.run("until Main 3 2\ntick 40\nkey 13");
        EXPECT_EQ(alertPicture(course), 0);
        EXPECT_FALSE(shows(course, "login_box_mc"));
        EXPECT_FALSE(ok(course.driver.get("_input_txt.text")));
        // The exact match shows that the typed password is not sent, and that the Enter after the
        // alert caused no second query.
        EXPECT_THAT(queries(course, loginPage), ElementsAre("id=kids&first_login=0"));
    }
    Course course = start();
    EXPECT_FALSE(shows(course, "login_box_mc"));
    EXPECT_EQ(alertPicture(course), 0);
    course.run("until Main 3 2");
    // No logIn() here: the start itself sent the stored ID, marked by first_login=1.
    EXPECT_THAT(queries(course, loginPage), ElementsAre("id=kids&first_login=1"));
    EXPECT_EQ(course.state.gradeType, GradeType::KIDS);
    EXPECT_EQ(course.get("level_1_limit"), "3");
    EXPECT_EQ(course.get("level_4_limit"), "0");
    EXPECT_EQ(course.get("level_STEP5_limit"), "12");
}

TEST_F(LoginTest, ARefusalShowsItsPictureForFortyFramesAndReopensTheBox) {
    const struct {
        std::string id;
        Fault fault;
        int picture;
    } cases[] = {
        {"stopped", {}, 2},
        {"nobody", {}, 5},
        {"nob", {}, 6},
        {"demo", {.fail = true}, 4},
        {"demo", {.cutTo = 0.7}, 4},
        {"demo", {.reply = ""}, 4},
        {"demo", replying("<status>MAYBE</status>"), 4},
    };
    for (const auto& [id, fault, picture] : cases) {
        SCOPED_TRACE(id + " " + std::to_string(picture));
        Course course({online}, with(loginPage, fault));
        logIn(course, id);
        // Counted from the return of logIn(), the picture still shows after 38 ticks and is gone
        // after the 39th.
        course.run("tick 38");
        EXPECT_EQ(alertPicture(course), picture);
        // Of these pictures, 5 alone has the box open beneath it; the native input is hidden under
        // all of them.
        EXPECT_EQ(shows(course, "login_box_mc"), picture == 5);
        EXPECT_FALSE(shows(course, "_input_txt"));
        course.run("tick 1");
        EXPECT_EQ(alertPicture(course), 0);
        EXPECT_TRUE(course.shell.isOn(mainScene, mainFrame::startUp));

        course.rig.transport.clearFaults();
        // The box still holds the refused ID, so it takes one backspace per letter, 6 for
        // "nobody". Counting bytes works because these IDs are plain ASCII.
        for (std::size_t i = 0; i < id.size(); ++i) course.rig.key(key::backspace);
        logIn(course, "home");
        course.run("until Main 3 2");
        EXPECT_EQ(course.state.orgType, OrgType::persnol);
        EXPECT_EQ(course.state.userType, "home");
    }
}

TEST_F(LoginTest, TheBoxUnderAWrongIdsAlertGivesThatAdvice) {
    Course course({online});
    const auto advice = [&] { return course.get("login_box_mc.advice_mc.frame"); };
    logIn(course, "stopped");
    course.run("tick 40");
    EXPECT_EQ(advice(), "2");
    for (int letter = 0; letter < 7; ++letter) course.rig.key(key::backspace);
    logIn(course, "nobody");
    // Ten ticks leave the alert up, so the advice is seen to have changed from 2 to 5 before the
    // alert ends.
    course.run("tick 10");
    EXPECT_EQ(alertPicture(course), 5);
    EXPECT_TRUE(shows(course, "login_box_mc"));
    EXPECT_EQ(advice(), "5");
}

TEST_F(LoginTest, AnIdOfAnotherPlaceEndsTheApplicationAndStaysStored) {
    remember("elsewhere");
    // The second run proves that the ID stayed stored: had the first one dropped it, the login box
    // would open instead of picture 3.
    for (int run = 0; run < 2; ++run) {
        Course course = start();
        course.run("tick 38");
        EXPECT_EQ(alertPicture(course), 3);
        EXPECT_FALSE(course.rig.system.exited);
        course.run("tick 1");
        EXPECT_TRUE(course.rig.system.exited);
    }
}

TEST_F(LoginTest, AStoredIdThatIsRefusedIsForgotten) {
    remember("gone");
    {
        Course course = start();
        EXPECT_EQ(alertPicture(course), 5);
        course.run("tick 40");
        // The space, the & and the = have a meaning in a query and 한 takes several bytes, so the
        // ID arrives whole only if it is encoded. The match also shows that the box no longer held
        // "gone".
        logIn(course, "a b&c=한");
        const auto requests = course.driver.server->requests();
        EXPECT_EQ(requests.back().fields.at("id"), "a b&c=한");
        // In a course that began with a stored ID, a typed one is sent with 1 too.
        EXPECT_EQ(requests.back().fields.at("first_login"), "1");
    }
    Course course = start();
    EXPECT_TRUE(shows(course, "login_box_mc"));
    // No query at all means that neither "gone" nor the ID typed after it is stored.
    EXPECT_THAT(queries(course, loginPage), testing::IsEmpty());
}

TEST_F(LoginTest, AStoredIdOutlivesALostConnectionUntilAnotherIsAccepted) {
    remember("demo");
    // Starts with "demo" stored, lets its check fail after 2 seconds, and hands over the course
    // with the box open and the faults cleared. That this works a second time shows that the ID
    // outlived the first failure.
    const auto afterALostConnection = [this](const std::function<void(Course&)>& then) {
        Course course = start({}, with(loginPage, {.delay = 2s, .fail = true}));
        course.run("tick 15");
        EXPECT_TRUE(ok(course.rig.reach(course.shell.clip.child("loading_mc"))))
            << "the check of the stored ID shows its wait";
        EXPECT_FALSE(shows(course, "login_box_mc"));
        course.rig.wait(2s);
        EXPECT_EQ(alertPicture(course), 4);
        EXPECT_FALSE(shows(course, "loading_mc"));
        course.run("tick 40");
        EXPECT_TRUE(shows(course, "login_box_mc"));
        // Unlike after a refusal, the box offers the stored ID again, so Enter alone repeats the
        // login.
        EXPECT_EQ(course.get("_input_txt.text"), "demo");
        course.rig.transport.clearFaults();
        then(course);
    };
    afterALostConnection([](Course& course) {
        course.run("key 13\nuntil Main 3 2");
        EXPECT_EQ(alertPicture(course), 0) << "nothing new was saved";
    });
    afterALostConnection([](Course& course) {
        for (int i = 0; i < 4; ++i) course.rig.key(key::backspace);
        logIn(course, "kids");
        EXPECT_EQ(alertPicture(course), 1);
    });
    Course course = start();
    course.run("until Main 3 2");
    EXPECT_THAT(queries(course, loginPage), ElementsAre("id=kids&first_login=1"));
}

TEST_F(LoginTest, AServerThatIsDownOrBrokenIsToldWithoutTheId) {
    const Server working;
    remember("secret-id");
    // One address was taken from a temporary server, the other is a running server's with a path
    // added. A failed check keeps the stored ID, so both rounds have one to send.
    for (const std::string& server :
         {std::string(Server().address()), working.address() + "/nowhere"}) {
        const auto lines = diagnosticsOf([&] {
            Course course = start({"contentServer=" + server});
            EXPECT_EQ(alertPicture(course), 4);
            course.run("tick 40");
            EXPECT_TRUE(shows(course, "login_box_mc"));
        });
        EXPECT_THAT(lines, testing::Contains(HasSubstr(loginPage)));
        EXPECT_THAT(lines, testing::Each(testing::Not(HasSubstr("secret"))));
    }
}

TEST_F(LoginTest, RepliesAfterTheFirstAcceptanceDoNothing) {
    Course course = start({}, with(loginPage, {.delay = 1s}));
    logIn(course, "demo");
    // Two more logins are sent while the first is unanswered. The wait of 3100 ms outlasts the
    // longest delay, so the late failure would show picture 4 if it still counted.
    course.rig.transport.inject(loginPage, {.delay = 2s});
    course.run("key 13");
    course.rig.transport.inject(loginPage, {.delay = 3s, .fail = true});
    course.run("key 13");
    course.rig.wait(3100ms);
    EXPECT_EQ(alertPicture(course), 0);
    EXPECT_TRUE(course.shell.isOn(mainScene, mainFrame::levelMenu));
}

TEST_F(LoginTest, OddValuesOfAReplyAreMadeSound) {
    // As months, 40 is cut to 12, -3 is raised to 0, the blanks around 7 are dropped and the
    // missing level_4 counts as 0. An empty grade_type gives KIDS.
    Course course = start(
        {}, with(loginPage,
                 replying("<status>OPEN</status><id>x</id><grade_type/>"
                          "<level_1>40</level_1><level_2>-3</level_2><level_3> 7 </level_3>")));
    logIn(course, "x");
    EXPECT_EQ(course.state.gradeType, GradeType::KIDS);
    for (const auto& [level, months] : {std::pair{1, 12}, {2, 0}, {3, 7}, {4, 0}}) {
        EXPECT_EQ(course.state.monthLimit(Level{level}), months);
    }
}

TEST_F(LoginTest, TheTestAccountOpensEveryCourseFromItsSecondStart) {
    {
        Course course = start({"testAccount=junior"});
        logIn(course, "junior");
        EXPECT_EQ(course.state.gradeType, GradeType::JUNIOR);
    }
    // The stored ID and the setting together open everything, with no login typed. The start after
    // it, without the setting, gives JUNIOR again, so ALL was not stored.
    EXPECT_EQ(start({"testAccount=junior"}).state.gradeType, GradeType::ALL);
    EXPECT_EQ(start().state.gradeType, GradeType::JUNIOR);
}

TEST_F(LoginTest, TheAcademySettingsComeOnlyWithAReply) {
    EXPECT_TRUE(Course({"orgMode=ACA"}).state.studyTitleShowMode);
    Course course = start({"orgMode=ACA"});
    logIn(course, "kids");
    EXPECT_FALSE(course.state.studyTitleShowMode);
    EXPECT_TRUE(course.state.phonicsShowMode);
    // The same account gets KIDS without the academy mode, so ALL comes from that mode.
    EXPECT_EQ(course.state.gradeType, GradeType::ALL);
}

TEST_F(LoginTest, TheRemoteWalksThroughTheBox) {
    for (const std::string& product : {device, online}) {
        Course course({product});
        // Joins the frames of the ID box, the password box and the button. Frame 2 marks the place
        // with the focus, so "211" means the ID box.
        const auto focusAfter = [&course](const std::string& commands) {
            course.run(commands);
            return course.get(inputs + "id_box_mc.frame") + course.get(inputs + "pw_box_mc.frame") +
                   course.get(inputs + "ok_btn.frame");
        };
        // Up on the first place stays there, as does the second Down below on the last one.
        EXPECT_EQ(focusAfter("type de\nkey 38"), "211");
        EXPECT_EQ(focusAfter("key 40\ntype word"), "121");
        EXPECT_EQ(focusAfter("key 40\nkey 40"), "112");
        EXPECT_EQ(course.rig.stage.focus(), nullptr);
        EXPECT_EQ(focusAfter("key 38"), "121");
        // The ID box kept "de", so typing "mo" completes "demo"; "word" went into the password box
        // and is not in the query.
        EXPECT_EQ(focusAfter("key 38\ntype mo"), "211");
        course.run("key 40\nkey 13");
        EXPECT_THAT(queries(course, loginPage), ElementsAre("id=demo&first_login=0"));
    }
}

TEST_F(LoginTest, TheNativeInputShowsOnlyWithTheBox) {
    remember("gone");
    Course course = start({}, with(loginPage, {.delay = 1s}));
    course.run("tick 15");
    EXPECT_FALSE(shows(course, "login_box_mc"));
    EXPECT_FALSE(shows(course, "_input_txt"));
    course.rig.wait(1s);
    EXPECT_EQ(alertPicture(course), 5);
    EXPECT_FALSE(shows(course, "_input_txt"));
    course.run("tick 40");
    EXPECT_TRUE(shows(course, "login_box_mc"));
    EXPECT_TRUE(shows(course, "_input_txt"));
}

TEST_F(LoginTest, TheNativeInputFillsTheIdBox) {
    Course course = start();
    course.run("tick 15");
    const Rect input = course.rig.stage.root().child("_input_txt").stageBounds();
    // Down moves the focus to the password box; the clip's own id_txt has to stay hidden even
    // then, as the native input stands in its place.
    course.run("key 40");
    const Rect box = course.shell.clip.child(inputs + "id_box_mc").stageBounds();
    EXPECT_EQ(input.y, box.y);
    EXPECT_EQ(input.height, box.height);
    EXPECT_GT(input.x, box.x);
    EXPECT_NEAR(input.right(), box.right(), 24);
    EXPECT_FALSE(shows(course, inputs + "id_txt"));
}

TEST_F(LoginTest, TheRemoteWaitsForTheAlertToEnd) {
    Course course({device});
    logIn(course, "nobody");
    // Enter and Down arrive under the alert and do nothing: the focus is still on the ID box
    // afterwards, and the two queries are those of logIn() and of the last Enter.
    course.run("tick 10\nkey 13\nkey 40\ntick 35");
    EXPECT_EQ(alertPicture(course), 0);
    EXPECT_EQ(course.get(inputs + "id_box_mc.frame"), "2");
    course.run("key 13");
    EXPECT_THAT(queries(course, loginPage),
                ElementsAre("id=nobody&first_login=0", "id=nobody&first_login=0"));
}

}  // namespace
}  // namespace vovo
