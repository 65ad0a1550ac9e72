// Whole days, as a class plays them with the teacher of Teacher.h: the all-play button, and
// nobody touching anything but the steps that wait for the child, from the first step to the last
// and back to the step choice. Every scene of the day's list is entered in its order, and no load
// fails.
#include <fmt/ranges.h>

#include <malloc.h>
#include <unistd.h>

#include <fstream>
#include <set>

#include "Teacher.h"
#include "navigation/SceneList.h"

namespace vovo {
namespace {

using enum StudyType;

struct Day {
    Course::Choice choice;
    std::vector<std::string> settings;
};

std::string nameOf(Scene scene) {
    return std::string(toString(scene));
}

void playWholeDay(const Day& day, std::set<std::string>& seen) {
    Course course(day.settings);
    course.openStepChoice(day.choice);
    std::vector<std::string> expected;
    for (const Scene scene :
         sceneList(courseOf(course.state.choiceLevel), dayPartOf(course.state.studyType))) {
        expected.push_back(nameOf(scene));
    }
    Teacher teacher(course);
    teacher.playTheDay();

    EXPECT_EQ(teacher.scenesEntered, expected);
    seen.insert(teacher.scenesEntered.begin(), teacher.scenesEntered.end());
    for (const Teacher::Fault& fault : teacher.faults) {
        ADD_FAILURE() << fault.scene << ": " << fault.what;
    }
    for (const Course::Event& load : course.events("load", " failed")) {
        ADD_FAILURE() << "a load failed: " << load.what;
    }
    EXPECT_FALSE(course.rig.system.exited);
}

/// Between them, the four products, the three systems and the four languages.
std::vector<Day> days() {
    std::vector<Day> all;
    for (const StudyType part : {day_A, day_B, total}) {
        all.push_back({.choice = {.level = Level{2}, .month = 2, .week = 3, .day = part},
                       .settings = {"productType=BtoC_online", "os=Windows 10"}});
        all.push_back({.choice = {.level = Level{1}, .month = 5, .lan = Language::kor, .day = part},
                       .settings = {"productType=BtoB_device"}});
        all.push_back(
            {.choice = {.level = Level::step(7), .month = 3, .lan = Language::chi, .day = part},
             .settings = {"productType=BtoB_online", "os=iPhone OS 17"}});
    }
    all.push_back({.choice = {.level = Level{3}, .month = 4, .lan = Language::vie, .day = total},
                   .settings = {"productType=BtoC_device", "orgMode=ACA", "vieMode=VIE"}});
    return all;
}

TEST(WholeDays, EachCoursesDayPartsAndAnAcademysReviewMonthEnterEveryScene) {
    std::set<std::string> seen;
    for (const Day& day : days()) {
        SCOPED_TRACE(fmt::format("{} {} {}", toString(day.choice.level), toString(day.choice.day),
                                 fmt::join(day.settings, " ")));
        playWholeDay(day, seen);
    }
    std::set<std::string> reachable;
    for (const CourseKind kind :
         {CourseKind::storyAndPlay, CourseKind::singAndDance, CourseKind::junior}) {
        for (const Scene scene : sceneList(kind, DayPart::Total)) reachable.insert(nameOf(scene));
    }
    for (const std::string& scene : reachable) {
        EXPECT_TRUE(seen.contains(scene)) << scene << " was never entered";
    }
    EXPECT_EQ(seen.size(), 29U);
}

/// What the process holds in memory, in KiB, once the allocator has given back what it can.
long residentKiB() {
    malloc_trim(0);
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

/// From the home screen, the collection's list of songs or dances playing by itself for a while,
/// and back to the home screen with its caption languages showing.
void autoPlay(Course& course, StorageState part, Time playing) {
    course.openHome();
    course.run(fmt::format("click choice_step_mc.down_btn_set_mc.{}",
                           part == StorageState::song ? "song_st_btn" : "with_dance_btn"));
    course.rig.tick(2);
    if (!course.state.storageAutoPlay) course.run("click storage_mc.auto_play_mc.auto_play_btn");
    course.run("click storage_mc.s_loader_mc.box_1");
    const Time until = course.rig.clock.now() + playing;
    std::ignore = course.rig.runUntil(
        [&] { return course.rig.system.exited || course.rig.clock.now() >= until; }, 1 << 30);
    // Between two items the next one is on its way; the main button leaves the one that plays.
    std::ignore = course.rig.runUntil([&] { return course.shell.step() != nullptr; }, 900);
    course.run("click con_btn_set_mc.main_btn\n until Main 3 100\n tick 5");
    course.run("click storage_mc.auto_play_mc.auto_play_btn");
    // Back closes the list, and Back again brings up the caption languages.
    for (int presses = 0; presses < 2; ++presses) {
        course.rig.key(key::backspace);
        course.rig.tick(2);
    }
}

/// A classroom machine left on: the songs and the dances playing by themselves for 40 minutes
/// each, then a whole day of a course, over and over, until the course ends itself after a day of
/// running. Once the first round has shown it all, memory stays where it was.
TEST(DayLong, AutoPlayAndLessonsForADayEndAtItsEndWithSteadyMemory) {
    if (!std::getenv("VOVO_DAY_LONG")) GTEST_SKIP() << "set VOVO_DAY_LONG=1 for a day's run";
    using namespace std::chrono_literals;
    Course course({"productType=BtoC_device"});
    const auto exited = [&] { return course.rig.system.exited; };
    const auto hours = [&] {
        return std::chrono::duration<double>(course.rig.clock.now()).count() / 3600;
    };
    std::optional<long> afterTheFirstRound;
    int lessons = 0;
    try {
        // The days of the three courses, in this product's own settings.
        const std::vector<Day> all = days();
        for (int round = 0; !exited(); ++round) {
            autoPlay(course, StorageState::song, 40min);
            autoPlay(course, StorageState::dance, 40min);
            course.openStepChoice(all[round % 9].choice);
            Teacher(course).playTheDay();
            course.run("click con_btn_set_mc.vovo_btn");
            ++lessons;
            // What the rig and the server keep for other tests' questions is not the course's.
            course.forgetEvents();
            course.rig.transport.requests.clear();
            course.driver.server->forgetRequests();
            const long resident = residentKiB();
            if (!afterTheFirstRound) afterTheFirstRound = resident;
            std::fprintf(stderr, "%5.1f h: %ld KiB\n", hours(), resident);
        }
    } catch (const std::exception&) {
        // Only the end of the day may cut a command short.
        if (!exited()) throw;
    }
    ASSERT_TRUE(afterTheFirstRound);
    const long atTheEnd = residentKiB();
    std::fprintf(stderr, "a day: %d lessons; %ld KiB after the first round, %ld KiB at the end\n",
                 lessons, *afterTheFirstRound, atTheEnd);
    EXPECT_TRUE(exited());
    EXPECT_GE(course.rig.clock.now(), 86'400s);
    EXPECT_LT(course.rig.clock.now(), 86'401s);
    EXPECT_LT(atTheEnd, *afterTheFirstRound * 11 / 10);
}

}  // namespace
}  // namespace vovo
