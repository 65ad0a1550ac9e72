/*
 * Checks the scenes that hold the steps: the frames of their timelines, the title before a step,
 * the wait for data, restarts, and the ways out. Most tests use probing steps and watch when a
 * step appears, is asked to remove itself, and is gone. Those on the artwork and on the wait for
 * data use a plain Course with its real steps. Some tests set the course state by hand and then
 * send the timeline to a frame, which must act on that state as it arrives.
 */
#include "ProbedCourse.h"
#include "navigation/SceneList.h"
#include "steps/Steps.h"

namespace vovo {
namespace {

using testing::ElementsAre;

TEST(StepScenes, TheArtworkLabelsTheFramesOfEachSceneAndWhereASpeakAlongStartsAgain) {
    const Course course;
    const Clip& shell = course.shell.clip;
    const SceneFrames fourFrames{.title = 2, .main = 3, .keys = 3, .end = 4};
    // The scenes that differ from the four usual frames. The word play alone takes its keys before
    // its main frame, at 3 instead of 5, and the intro names no title frame.
    const std::map<Scene, SceneFrames> longer = {
        {Scene::intro, {.main = 1, .keys = 1, .end = 2}},
        {Scene::rolePlay, {.title = 2, .main = 4, .keys = 4, .end = 5}},
        {Scene::songPlay, {.title = 2, .main = 7, .keys = 7, .end = 9}},
        {Scene::wordPlay, {.title = 2, .main = 5, .keys = 3, .end = 8}},
    };
    for (const StepScene& row : stepScenes()) {
        const auto found = longer.find(row.scene);
        EXPECT_TRUE(framesOf(shell, row.scene) ==
                    (found == longer.end() ? fourFrames : found->second))
            << toString(row.scene);
    }

    // A restart makes a fresh step, with the keys of the main frame, but passes no title.
    using Restart = std::tuple<Scene, const char*, const char*>;
    // A restart has to land after the title and before the main frame, and no later than the frame
    // that sets up the keys. For the word play, with title 2, keys 3 and main 5, that leaves frame
    // 3; for the song play, with main and keys at 7, frames 3 to 6 would do.
    for (const auto& [scene, restart, speakAlong] :
         {Restart{Scene::rolePlay, "roleRestart", nullptr},
          Restart{Scene::songPlay, "roleRestart3", "ROLE_SONG"},
          Restart{Scene::wordPlay, "restart4", "ROLE_WORD"}}) {
        SCOPED_TRACE(toString(scene));
        const SceneFrames frames = framesOf(shell, scene);
        const int from = frameOf(shell, scene, restart);
        EXPECT_GT(from, frames.title);
        EXPECT_LE(from, frames.keys);
        EXPECT_LT(from, frames.main);
        // Where the Enter key asks the speak-along player whether it plays.
        if (speakAlong) {
            EXPECT_EQ(frameOf(shell, scene, speakAlong), frames.main);
        }
    }
    // The role play's language buttons go round by its frames 6 to 8.
    EXPECT_EQ(frameOf(shell, Scene::rolePlay, "roleRestartByButton"), 6);
    // Frames 6 and 8 lie behind frame 5, the scene's end in the table above, so they are reached
    // by a jump and not by playing through the step.
    EXPECT_EQ(frameOf(shell, Scene::rolePlay, "backToRoleRestart"), 8);
}

TEST(StepScenes, EveryScenePlaysAStepAndNoneTwo) {
    // Takes one scene out of the catalog, and building the course must then fail at once instead
    // of when that scene is opened.
    const auto withoutWords = [](Driver& driver) { driver.steps.erase(Scene::words); };
    EXPECT_THROW(Course({}, withoutWords), std::logic_error);

    // The entry has an empty value, since joining looks at which scenes are named. Two different
    // scenes give a catalog of two, while a scene that both parts name is an error.
    const StepCatalog words{{Scene::words, {}}};
    EXPECT_EQ(joined({words, {{Scene::patterns, {}}}}).size(), 2U);
    EXPECT_THROW(joined({words, lessonSteps()}), std::logic_error);
}

TEST(StepScenes, ATitleShowsForSeventyFramesAndThenTheStepRuns) {
    ProbedCourse course;
    course.openStepChoice({.level = Level{3}});
    course.chooseStep("03_Story_Words", {});
    // After 69 ticks on the title it still shows. The two ticks further down make 71, and by then
    // the step must exist.
    course.run("until 03_Story_Words 2\n tick 69");
    EXPECT_EQ(course.place(), "03_Story_Words 2");
    EXPECT_EQ(course.get("mc.title_mc.title_back_mc.title_txt.text"), "Story Words");
    EXPECT_EQ(course.get("con_btn_set_mc.stepName_txt.text"), "Story Words");
    EXPECT_EQ(course.get("mc.bg_mc.frame"), "3");
    EXPECT_EQ(course.shell.step(), nullptr);

    course.rig.tick(2);
    EXPECT_NE(course.shell.step(), nullptr);
    // The scene must wait for its step to end: however long the probe does nothing, the timeline
    // stays on the main frame.
    course.rig.tick(200);
    EXPECT_EQ(course.place(), "03_Story_Words 3");
}

TEST(StepScenes, NoTitleShowsInAnAcademyOrWhenTitlesAreOff) {
    ProbedCourse academy({"orgMode=ACA"});
    academy.openStepChoice({.level = Level{2}});
    academy.chooseStep("03_Story_Words", {});
    // Checked without a single tick, so an academy must be on the main frame as soon as the step
    // is chosen.
    EXPECT_EQ(academy.place(), "03_Story_Words 3");

    ProbedCourse course;
    course.openStepChoice({.level = Level{2}});
    course.state.studyTitleShowMode = false;
    course.chooseStep("03_Story_Words", {});
    course.rig.tick(2);
    EXPECT_EQ(course.place(), "03_Story_Words 3");
}

TEST(StepScenes, ASpeakAlongRestartMakesAFreshStepInTheLanguageThatWasChosen) {
    // The role play appears twice because it has two ways to start again: frame 6, used by its
    // language buttons, and the label roleRestart.
    const std::pair<const char*, std::function<void(Clip&)>> restarts[] = {
        {"04_Role_Play", [](Clip& shell) { shell.gotoAndPlay(6); }},
        {"04_Role_Play", [](Clip& shell) { shell.gotoAndPlay("roleRestart"); }},
        {"13_Song_Play", [](Clip& shell) { shell.gotoAndPlay("roleRestart3"); }},
        {"17_Word_Play", [](Clip& shell) { shell.gotoAndPlay("restart4"); }},
    };
    for (const auto& [scene, restart] : restarts) {
        SCOPED_TRACE(scene);
        // An academy passes no title frame, and must forget the language all the same.
        ProbedCourse course({"orgMode=ACA"});
        course.openStep({}, scene);
        const std::string mainFrame = course.place();
        // Stands for a language picked during the step. It must survive the restart, but not a new
        // visit to the scene.
        course.state.choiceLanBackUp = Language::chi;
        restart(course.shell.clip);
        course.rig.tick(10);
        EXPECT_EQ(course.place(), mainFrame);
        EXPECT_EQ(course.state.choiceLanBackUp, Language::chi);
        course.rig.key(key::digit(1));
        // The old step is removed exactly once, and the digit then reaches the fresh step, whose
        // keys are those of the main frame.
        EXPECT_EQ(course.asked(), "FremoveEvent FchangeKey");

        // Leaves for the menus and chooses the same scene again, which has to clear the remembered
        // language.
        course.rig.key(key::menu);
        course.run("until Main 7");
        course.chooseStep(scene, {});
        EXPECT_EQ(course.state.choiceLanBackUp, std::nullopt);
    }
}

TEST(StepScenes, TheLoadingDisplayCoversAnOnlineMovieAndLeavesWithItsScene) {
    for (const std::string product : textsOf(ProductType{})) {
        SCOPED_TRACE(product);
        ProbedCourse course({"productType=" + product});
        course.openStep({}, "02_Musical_Story");
        course.rig.tick(30);
        // The expectation follows the product's name, so a new product ending in "online" is
        // expected to show the display without a change here.
        EXPECT_EQ(course.shows("loading_mc"), product.ends_with("online"));
        course.clickBar("next_btn");
        // Frame 1 of the next scene is where the display must already be gone, before any further
        // tick.
        EXPECT_EQ(course.place(), "03_Story_Words 1");
        EXPECT_FALSE(course.shows("loading_mc"));
    }
}

TEST(StepScenes, AStepChosenBeforeTheWeekDataIsInWaitsForIt) {
    using namespace std::chrono_literals;
    // The order matters: the home screen loads undisturbed, and the fault is in place before the
    // choice of a week asks for data.xml. The title is skipped so that the wait for the data is
    // all that can hold back the step.
    const auto chooseAtOnce = [](Course& course, const Fault& fault) {
        course.openHome();
        course.rig.transport.inject("data.xml", fault);
        course.openStepChoice({.level = Level{2}});
        course.chooseStep("03_Story_Words", {});
        course.skipTitle();
        course.rig.tick(2);
    };

    Course slow;
    chooseAtOnce(slow, {.delay = 3s});
    EXPECT_EQ(slow.shell.step(), nullptr);
    EXPECT_EQ(slow.get("loading_mc.visible"), "true");
    ASSERT_TRUE(slow.rig.runUntil([&] { return slow.shell.step() != nullptr; }, 300));
    EXPECT_EQ(slow.get("loading_mc.visible"), "false");
    // The words drill has its words: it shows them, rather than ending at once.
    slow.rig.tick(60);
    EXPECT_TRUE(slow.shell.isOn("03_Story_Words", 3));
    EXPECT_NE(slow.shell.step(), nullptr);

    // Data that fails keeps no step waiting.
    Course failed;
    chooseAtOnce(failed, {.fail = true});
    // Both outcomes are accepted: a step that runs without its data, or one that has already ended
    // and led back to the menus.
    EXPECT_TRUE(failed.shell.step() != nullptr || failed.shell.isOn("Main", 7));

    // Left while it waits, the scene makes no step when the data comes after all.
    Course left;
    chooseAtOnce(left, {.delay = 3s});
    // The 250 ticks after the return give the delayed data time to arrive, when no scene is
    // waiting for it any more.
    left.run("click con_btn_set_mc.main_btn\n until Main 7 10\n tick 250");
    EXPECT_TRUE(left.shell.isOn("Main", 7));
    EXPECT_EQ(left.shell.step(), nullptr);
    EXPECT_EQ(left.get("loading_mc.visible"), "false");
}

TEST(StepScenes, NoWayOutOfAnyFrameLeavesAKeyHandlerOrAStepBehind) {
    for (const Level level : {Level{1}, Level{2}, Level::step(5)}) {
        ProbedCourse course;
        // Opens the second scene of the level's list so that the course is loaded. The loops below
        // then set the place and the frame themselves.
        course.openStep({.level = level}, toString(sceneList(courseOf(level), DayPart::Total)[1]));
        Clip& timeline = course.shell.clip;
        const SceneList list = sceneList(course.state);
        for (int place = 1; place <= std::ssize(list); ++place) {
            const StepScene& row = stepScene(list[place - 1]);
            // Covers each frame before the end, so the ways out are also tried on the title and in
            // between, where there may be keys but no step.
            for (int frame = 1; frame < framesOf(timeline, row.scene).end; ++frame) {
                for (const std::string_view way :
                     {"main_btn", "vovo_btn", "prev_btn", "next_btn"}) {
                    SCOPED_TRACE(fmt::format("{} {} by {}", toString(row.scene), frame, way));
                    // The previous and next buttons count from this place, so it has to agree with
                    // the scene the timeline is sent to. Places start at 1, the list at 0.
                    course.state.nowStudyNum = place;
                    course.rig.stage.handle([&] {
                        // Starts from the menus and then visits the scene's frames one after
                        // another, so that what the earlier frames set up is there when the wanted
                        // frame is reached.
                        timeline.gotoAndStop(mainFrame::returnPoint, mainScene);
                        for (int on = 1; on <= frame; ++on)
                            timeline.gotoAndStop(on, toString(row.scene));
                    });
                    const auto before = course.rig.stage.keys.names();
                    EXPECT_LE(before.size(), level.elementary ? 0 : 1);
                    const bool hadStep = course.shell.step() != nullptr;
                    // Called only to empty the log, so that the check after the click sees the
                    // calls of this way out alone.
                    course.asked();

                    course.clickBar(way);
                    const auto after = course.rig.stage.keys.names();
                    // Some ways lead nowhere, and then the key handlers must be just what they
                    // were before the click.
                    if (timeline.currentScene() == toString(row.scene)) {
                        EXPECT_EQ(after, before);
                        continue;
                    }
                    // A running step is told to remove itself exactly once, and where none ran
                    // nothing may be logged.
                    EXPECT_EQ(course.asked(), hadStep ? "FremoveEvent" : "");
                    // The intro sets up its keys on frame 1, so arriving there brings its own
                    // handler. Other places reached this way must have none yet.
                    if (course.place() == "00_Intro 1") {
                        EXPECT_THAT(after, ElementsAre("FstudyKey0"));
                    } else {
                        EXPECT_THAT(after, ElementsAre());
                    }
                }
            }
        }
    }
}

TEST(StepScenes, ACollectionItemSkipsItsTitleAndEndsOnTheHomeScreen) {
    struct Item {
        Level level;
        int place;
        const char* scene;
    };
    for (const Item& item : {Item{{1}, 4, "15_Word_Chant 3"}, Item{{6}, 5, "05_Story_Song 3"},
                             Item{{3}, 1, "01_Theme_Song 3"}}) {
        ProbedCourse course;
        course.openStepChoice({.level = Level{2}});
        // The screen was opened for level 2, so the scene that starts must follow the level and
        // place of the item set here.
        course.state.choiceLevel = item.level;
        course.state.storageState = StorageState::song;
        course.state.storage_nowStudyNum = item.place;
        // The return frame acts on the state just set and starts the item, which a single tick
        // later is on frame 3, past its title.
        course.shell.clip.gotoAndPlay(mainFrame::returnPoint);
        course.rig.tick();
        EXPECT_EQ(course.place(), item.scene);
        EXPECT_EQ(course.get("con_btn_set_mc.stepName_txt.text"), "");
        for (const char* hidden : {"vovo_btn", "prev_btn", "next_btn"}) {
            EXPECT_FALSE(course.barShows(hidden)) << hidden;
        }
        course.clickBar("stop_btn");
        EXPECT_EQ(course.asked(), "Fstop");
        // The theme song's arrows act even in a run of one step, but an item has no neighbours.
        course.run("key 39\n key 37\n tick 2");
        EXPECT_EQ(course.place(), item.scene);

        course.finishStep();
        // An ordinary step comes back to "Main 7", but an item ends on frame 2, with the
        // collection still marked as in progress.
        EXPECT_EQ(course.place(), "Main 2");
        EXPECT_TRUE(course.state.storageIng);
    }
}

TEST(StepScenes, APhonicsUnitPlaysItsTwoWordStepsWithOnlyAWayBack) {
    ProbedCourse course;
    course.openStepChoice({.level = Level{1}});
    // As with a collection item, the flag is set first and the return frame then starts the unit.
    course.state.phonicsState = true;
    course.shell.clip.gotoAndPlay(mainFrame::returnPoint);
    course.rig.tick();
    EXPECT_TRUE(course.barShows("main_btn"));
    for (const char* hidden : {"vovo_btn", "prev_btn", "next_btn"}) {
        EXPECT_FALSE(course.barShows(hidden)) << hidden;
    }
    // After the second word step the unit is over, and the course lands on "Main 3" rather than on
    // the screen of the boxes.
    EXPECT_EQ(course.playRun(), "21 22");
    EXPECT_EQ(course.place(), "Main 3");
}

}  // namespace
}  // namespace vovo
