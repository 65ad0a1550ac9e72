/*
 * Starts the background music inside a step and listens to the mixed output to learn whether it
 * plays, pauses, restarts or ends. Loudness is measured while the clock runs, so each measurement
 * also moves the course on. Where silence alone would prove too little, the recorded load and play
 * events are checked instead.
 */
#include "ProbedCourse.h"

namespace vovo {
namespace {

using namespace std::chrono_literals;

// Keeps the peak over several ticks, since one tick may fall on a quiet moment of the music. A
// result of 0 therefore means silence on every tick.
double loudestIn(Course& course, int ticks) {
    double loudest = 0;
    for (int tick = 0; tick < ticks; ++tick) {
        course.rig.tick();
        loudest = std::max(loudest, course.rig.audio.loudness());
    }
    return loudest;
}

void startMusic(Course& course) {
    course.shell.music.FloadBGM();
    course.rig.settle();
}

TEST(BackgroundMusic, ItComesFromTheKindergartenRootAndGoesRoundAndRound) {
    ProbedCourse course;
    course.openStep({}, "21_Words");
    startMusic(course);
    EXPECT_THAT(course.tails("play", "BGM", "contents_BtoC_"),
                testing::ElementsAre("T/etc/mp3/BGM.mp3"));
    course.rig.wait(90s);
    EXPECT_GT(loudestIn(course, 30), 0);

    course.shell.music.setPaused(true);
    EXPECT_EQ(loudestIn(course, 30), 0);
    course.shell.music.setPaused(false);
    EXPECT_GT(loudestIn(course, 30), 0);
}

TEST(BackgroundMusic, ASecondStartReplacesTheFirst) {
    ProbedCourse course;
    course.openStep({}, "03_Story_Words");
    startMusic(course);
    const double alone = loudestIn(course, 30);
    startMusic(course);
    startMusic(course);
    // Three starts may sound no louder than one, within 5 percent; tracks playing on top of each
    // other would raise the peak.
    EXPECT_NEAR(loudestIn(course, 30), alone, alone / 20);
}

TEST(BackgroundMusic, ItEndsWithItsStepEvenWhileItIsStillLoading) {
    const std::function<void(ProbedCourse&)> ends[] = {
        [](ProbedCourse& course) { course.finishStep(); },
        [](ProbedCourse& course) { course.clickBar("vovo_btn"); },
        [](ProbedCourse& course) { course.rig.stage.sounds.stopAll(); },
    };
    for (const Time delay : {0s, 2s}) {
        for (const auto& end : ends) {
            ProbedCourse course;
            course.openStep({}, "03_Story_Words");
            // The delay must be in place before the music is asked for, or the request would not
            // meet it.
            course.rig.transport.inject("BGM", {.delay = delay});
            startMusic(course);
            course.rig.tick(10);
            end(course);
            EXPECT_EQ(loudestIn(course, 120), 0);
        }
    }
}

TEST(BackgroundMusic, AnAcademyHasNone) {
    ProbedCourse course({"orgMode=ACA"});
    course.openStep({}, "03_Story_Words");
    startMusic(course);
    // Silence could also come from a failed load, so the test requires that the file was never
    // asked for.
    EXPECT_TRUE(course.events("load", "BGM").empty());
}

}  // namespace
}  // namespace vovo
