/*
 * Checks the queries that the session log sends to its page: one per operation, in the order of
 * the calls, with the operation first and the user's ID next. Leaving the application sends a
 * logout and puts off the exit until that is done or a second has passed. When the log's movie
 * fails to load, or in the online product, nothing is sent and the exit does not wait.
 */
#include "LoginCourse.h"

namespace vovo {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

const std::string logPage = "/solution/php/save_log.php";
const std::string device = "productType=BtoB_device";

TEST(SessionLog, EachOperationIsOneRequestAndNoneHoldsThePassword) {
    Course course({device});
    course.run("type demo\nkey 40\ntype hunter2\nkey 13");
    SessionLog& log = course.shell.sessionLog;
    log.FtodayCurri(Language::kor, Level::step(7), 3, 2, 4);
    // A step is written as STEP7 but a level as its bare number; day 4 becomes Day4, and no day
    // becomes All.
    log.FtodayCurri(Language::eng, Level{1}, 12, 1, std::nullopt);
    log.FsaveTotalStudyTime();
    log.FclickOnePart("03_Story_Words");
    log.FclickAllPlay();
    log.FgoMusical1();
    log.FgoAct1();
    log.FallMusical();
    course.shell.FexitApp();
    // This call comes while the first still waits for its logout, and adds no second Flogout.
    course.shell.FexitApp();
    EXPECT_FALSE(course.rig.system.exited);
    course.rig.settle();
    EXPECT_TRUE(course.rig.system.exited);
    EXPECT_THAT(queries(course, logPage),
                ElementsAre("op=Flogin&id=demo",
                            "op=FtodayCurri&id=demo&lan=kor&level=STEP7&month=3&week=2&day=Day4",
                            "op=FtodayCurri&id=demo&lan=eng&level=1&month=12&week=1&day=All",
                            "op=FsaveTotalStudyTime&id=demo",
                            "op=FclickOnePart&id=demo&scene=03_Story_Words",
                            "op=FclickAllPlay&id=demo", "op=FgoMusical1&id=demo",
                            "op=FgoAct1&id=demo", "op=FallMusical&id=demo", "op=Flogout&id=demo"));
}

TEST(SessionLog, ExitWaitsASecondAtMostForTheLogout) {
    Course course({device}, with(logPage, {.delay = 1min}));
    logIn(course, "demo");
    course.shell.FexitApp();
    course.rig.wait(990ms);
    EXPECT_FALSE(course.rig.system.exited);
    course.rig.wait(10ms);
    EXPECT_TRUE(course.rig.system.exited);
    // Cleared by hand, so that a second exit would show.
    course.rig.system.exited = false;
    course.rig.wait(3s);
    EXPECT_FALSE(course.rig.system.exited) << "it closes once";
}

TEST(SessionLog, WithoutASoundMovieNothingIsSentAndExitIsAtOnce) {
    for (const auto& [product, fault] : {std::pair{device, Fault{.garble = true}},
                                         {device, {.fail = true}},
                                         {"productType=BtoB_online", {}}}) {
        Course course({product}, with("save_log.movie", fault));
        logIn(course, "demo");
        course.run("until Main 3 2");
        course.shell.sessionLog.FclickAllPlay();
        course.shell.FexitApp();
        EXPECT_TRUE(course.rig.system.exited);
        // Gives a request that was merely late the time to arrive before the page is found
        // unasked.
        course.rig.settle();
        EXPECT_THAT(queries(course, logPage), ElementsAre());
    }
}

}  // namespace
}  // namespace vovo
