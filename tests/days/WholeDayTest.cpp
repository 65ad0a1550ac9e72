// Whole days, as a class plays them: the all-play button, with nobody touching anything, from the
// first step to the last and back to the step choice. Every scene of the day's list is entered in
// its order, and no load fails.
#include <fmt/ranges.h>

#include <set>

#include "course/Course.h"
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

/// The scenes entered, in order, each once however many frames it went through.
std::vector<std::string> scenesEntered(const Course& course) {
    std::vector<std::string> entered;
    for (const Course::Event& event : course.events("frame")) {
        const std::string scene = split(event.what, " ").front();
        if (scene != mainScene && (entered.empty() || entered.back() != scene)) {
            entered.push_back(scene);
        }
    }
    return entered;
}

/// The steps that wait for the child: to speak, to write, to put words in order or to match
/// cards. A teacher moves on from them with the control bar's Next button once nothing has
/// happened for a long while, and from the last one with its Back button.
const std::set<std::string> waitsForTheChild{"22_Shadowing_Words", "24_Shadowing_Sentences",
                                             "25_Dictation",       "26_Unscramble",
                                             "27_Words2",          "28_Role_Play"};

/// Lets the day play by itself, but for the steps that wait for the child.
void playUntilTheDayEnds(Course& course) {
    const auto dayOver = [&] { return course.shell.isOn(mainScene, 7); };
    const auto eventsSoFar = [&] {
        return course.events("frame").size() + course.events("load").size() +
               course.events("play").size();
    };
    std::string scene;
    std::size_t events = 0;
    int stillSlices = 0;
    for (int slice = 0; slice < 400 && !dayOver(); ++slice) {
        if (course.rig.runUntil(dayOver, 1000)) return;
        scene = course.shell.clip.currentScene();
        stillSlices = eventsSoFar() == events ? stillSlices + 1 : 0;
        events = eventsSoFar();
        if (stillSlices == 3) {
            ASSERT_TRUE(waitsForTheChild.contains(scene))
                << "the day stopped in " << scene << " " << course.shell.clip.currentFrame();
            course.run("click con_btn_set_mc.next_btn");
        }
        // The last step has nowhere to go on to, and Back ends the day.
        if (stillSlices == 6) course.run("click con_btn_set_mc.main_btn");
    }
    ASSERT_TRUE(dayOver()) << "the day did not end, in " << scene;
}

void playWholeDay(const Day& day, std::set<std::string>& seen) {
    Course course(day.settings);
    course.openStepChoice(day.choice);
    const std::vector<std::string> expected = [&] {
        std::vector<std::string> names;
        for (const Scene scene :
             sceneList(courseOf(course.state.choiceLevel), dayPartOf(course.state.studyType))) {
            names.push_back(nameOf(scene));
        }
        return names;
    }();
    course.forgetEvents();

    // A review month hides the run buttons; the remote's key 1 still plays the whole day.
    const std::string allPlay = course.state.choiceLevel.elementary
                                    ? "choice_step_set_mc.allplay_btn"
                                    : "choice_step_set_mc.play_set_mc_1.allplay_btn";
    if (course.get(allPlay + ".visible") == "true") {
        course.run("click " + allPlay);
    } else {
        course.rig.key(key::digit(1));
    }
    playUntilTheDayEnds(course);

    EXPECT_EQ(scenesEntered(course), expected);
    for (const std::string& scene : scenesEntered(course)) seen.insert(scene);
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

}  // namespace
}  // namespace vovo
