// The course with a step of the tests' own in every scene.
#pragma once

#include <fmt/format.h>

#include "core/widgets/QuestionControl.h"
#include "course/Course.h"
#include "navigation/StepScene.h"

namespace vovo {

/// Tells what it is asked, and does nothing else.
class ProbeStep final : public LessonStep {
public:
    // Members are built in the order they are declared, so the control gets its newly made clip
    // and a reference to this step while movie, track and the two flags below still have no
    // values.
    ProbeStep(MainShell& shell, Clip& clip, std::vector<std::string>& calls)
        : clip(clip),
          control(clip.add(shell.stage.make("문제재생컨트롤_631")), shell.state, *this),
          calls(calls) {}

    void FremoveEvent() override { calls.emplace_back("FremoveEvent"); }
    std::optional<bool> moviePlaying() const override { return movie; }
    void Fstop() override { setMovie("Fstop", false); }
    void Fplay() override { setMovie("Fplay", true); }
    std::optional<bool> languageTrackPlaying() const override { return track; }
    // Changes the track without a line in the log, so the expected texts of the tests do not show
    // this call.
    void setLanguageTrackPlaying(bool play) override { track = play; }
    void FchangeLan() override { calls.emplace_back("FchangeLan"); }
    void FchangeToKor() override { calls.emplace_back("FchangeToKor"); }
    void FchangeToChi() override { calls.emplace_back("FchangeToChi"); }
    void FchangeToVie() override { calls.emplace_back("FchangeToVie"); }
    void FchangeKey() override { calls.emplace_back("FchangeKey"); }
    bool takesLanguageKeys() const override { return languageKeys; }
    void FprevQues() override { calls.emplace_back("FprevQues"); }
    void FnextQues() override { calls.emplace_back("FnextQues"); }
    void FchangeRepeatNum() override { calls.emplace_back("FchangeRepeatNum"); }
    void FplayNumEvent() override { calls.emplace_back("FplayNumEvent"); }
    // The answer is the same on every call and no pause is kept here, so a test that sees the
    // control change between two calls sees the work of the caller.
    bool Fmp3StopAndPlay() override {
        calls.emplace_back("Fmp3StopAndPlay");
        return true;
    }
    QuestionControl* questionControl() override { return &control; }
    LessonStep* conversation() override { return talking ? this : nullptr; }

    Clip& clip;
    QuestionControl control;
    // An empty value means there is no movie to ask about, which differs from false, a movie that
    // stands still. Fstop and Fplay keep it up to date, so a second Enter sees what the first one
    // did.
    std::optional<bool> movie = true;
    std::optional<bool> track;
    bool talking = true;
    bool languageKeys = true;

private:
    void setMovie(const char* call, bool playing) {
        calls.emplace_back(call);
        movie = playing;
    }

    std::vector<std::string>& calls;
};

/// A base of its own, so that it outlives the last step.
struct ProbeLog {
    std::vector<std::string> calls;
};

// The log is the first base, so it is built before Course, whose constructor receives a reference
// to it, and destroyed after Course, when a last step may still write to it.
class ProbedCourse : private ProbeLog, public Course {
public:
    explicit ProbedCourse(const std::vector<std::string>& settings = {})
        : Course(settings, [&log = calls](Driver& driver) {
              // Replaces the entry of each scene in the table, so no scene in it runs its real
              // lesson step.
              for (const StepScene& row : stepScenes()) {
                  // Any artwork with a long timeline that stands still will do.
                  driver.steps[row.scene] = {"브릿지_557", [&log](MainShell& shell, Clip& clip) {
                                                 clip.hide();
                                                 return std::make_unique<ProbeStep>(shell, clip,
                                                                                    log);
                                             }};
              }
          }) {}

    // Needs a running step: while a title shows there is none. A step of another type makes the
    // cast throw std::bad_cast.
    ProbeStep& probe() { return dynamic_cast<ProbeStep&>(*shell.step()); }
    /// What the steps were asked since the last time, joined by blanks.
    std::string asked() { return fmt::format("{}", fmt::join(std::exchange(calls, {}), " ")); }
    std::string place() const {
        return fmt::format("{} {}", shell.clip.currentScene(), shell.clip.currentFrame());
    }
    bool shows(std::string_view path) { return get(fmt::format("{}.visible", path)) == "true"; }
    bool barShows(std::string_view part) { return shows(fmt::format("con_btn_set_mc.{}", part)); }
    void clickBar(std::string_view button) { run(fmt::format("click con_btn_set_mc.{}", button)); }
    void clickPanel(std::string_view part) {
        run(fmt::format("click choice_step_set_mc.{}", part));
    }

    /// Lets every step end by itself until the menus are back; the numbers of the scenes played.
    std::string playRun() {
        std::vector<std::string> played;
        // The limit ends the loop when a scene refuses to give way, since the failed expectation
        // in finishStep does not stop the test. The longest run expected in the tests has eleven
        // scenes, well below 30.
        while (shell.clip.currentScene() != mainScene && played.size() < 30) {
            skipTitle();
            // The name starts with its number, so "03_Story_Words" is noted as "03".
            played.push_back(shell.clip.currentScene().substr(0, 2));
            finishStep();
        }
        rig.tick(2);
        return fmt::format("{}", fmt::join(played, " "));
    }

    void finishStep() {
        // A copy of the name taken before the timeline moves, to compare with the scene that
        // follows.
        const std::string scene = shell.clip.currentScene();
        shell.clip.play();
        EXPECT_TRUE(rig.runUntil([&] { return shell.clip.currentScene() != scene; }, 5)) << scene;
    }
};

}  // namespace vovo
