// The way through the menus.
#include "course/Course.h"
#include "navigation/SceneList.h"
#include "navigation/StepScene.h"

namespace vovo {
namespace {

Level firstLevelOf(CourseKind course) {
    if (course == CourseKind::junior) return Level::step(5);
    return Level{course == CourseKind::singAndDance ? 1 : 2};
}

std::string_view dayButton(StudyType day) {
    if (day == StudyType::day_A) return "day_1";
    return day == StudyType::day_B ? "day_2" : "allplay_btn";
}

// The enum's value is the index, so its order must match the array. Both 0, the default, and 4
// press all_btn; 2 presses b_btn.
std::string_view reviewButton(ReviewChoice review) {
    return std::array{"all_btn", "a_btn", "b_btn", "c_btn", "all_btn"}[static_cast<int>(review)];
}

// A review of all months overrides the choice of pass; otherwise the value of `aniDance` is the
// index, so 2 gives dance_btn.
std::string_view songButton(const Course::Choice& choice) {
    if (choice.review == ReviewChoice::ALL) return "all_btn";
    return std::array{"all_btn", "song_btn", "dance_btn"}[static_cast<int>(choice.aniDance)];
}

/// Clicks it once it has come into view.
void clickSoon(Course& course, const std::string& path) {
    // The node is looked up afresh on each check, as it may not exist yet. The outcome is ignored:
    // after a wait in vain the click is still sent, and a failure there throws with the command in
    // its message.
    std::ignore = course.rig.runUntil(
        [&] {
            const Node* node = course.shell.clip.find(path);
            return node && course.rig.reach(*node);
        },
        300);
    course.run("click " + path);
}

}  // namespace

void Course::openHome() {
    if (const Node* box = shell.clip.find("login_box_mc"); box && box->showing()) {
        run("type demo\n key 13");
    }
    run("until Main 3 1000");
}

void Course::openStepChoice(const Choice& choice) {
    openHome();
    const bool vietnamese = choice.lan == Language::vie;
    // The Vietnamese button is called viet_btn, which the language's own string would not give.
    clickSoon(*this,
              fmt::format("lan_choice_mc.{}_btn", vietnamese ? "viet" : toString(choice.lan)));
    clickSoon(*this, fmt::format("choice_step_mc.step_{}_mc", choice.level.number));
    clickSoon(*this, fmt::format("choice_month_btn_set_mc.mc.btn_{}", choice.month));
    // The week is chosen only where its panel shows; elsewhere `choice.week` has no effect.
    if (get("num_mc.visible") == "true")
        clickSoon(*this, fmt::format("num_mc.btn_{}", choice.week));
    run("until Main 5 10");
    if (state.orgType != OrgType::persnol) {
        clickSoon(*this, fmt::format("day_set_mc.{}", dayButton(choice.day)));
    }
    run("until Main 7 10");
}

void Course::chooseStep(std::string_view scene, const Choice& choice) {
    // The list is built from the session's level and day, which the earlier menus have set, not
    // from `choice`.
    const SceneList list = sceneList(courseOf(state.choiceLevel), dayPartOf(state.studyType));
    const auto place = std::ranges::find(list, fromString<Scene>(scene)) - list.begin() + 1;
    const std::string panel = "choice_step_set_mc.";
    // `place` counts from 1 over the whole list, while the buttons count from the first step. A
    // scene at index 3 has place 4; if placeOfStep gives 2, the button is step_A_2.
    clickSoon(*this, fmt::format("{}step_A_{}", panel, place - placeOfStep(list, 0)));

    for (const auto& [popup, button] : {std::pair{"review_pop_mc", reviewButton(choice.review)},
                                        std::pair{"song_dance_pop_mc", songButton(choice)}}) {
        // Each popup is answered only if it shows, so a step that asks nothing passes straight
        // through.
        if (const Node* asking = shell.clip.find(panel + popup); asking && asking->visible()) {
            clickSoon(*this, fmt::format("{}{}.{}", panel, popup, button));
        }
    }
}

void Course::skipTitle() {
    const std::string scene = shell.clip.currentScene();
    const SceneFrames frames = framesOf(shell.clip, fromString<Scene>(scene).value());
    if (!frames.title) return run(fmt::format("until {} {} 10", scene, frames.main));
    // The title is not up yet on the first frame, and without this tick the check below would miss
    // it and skip nothing.
    if (shell.clip.currentFrame() == SceneFrames::first) rig.tick();
    if (shell.isOn(scene, *frames.title)) run("click mc.skip_mc.btn");
    run(fmt::format("until {} {} 10", scene, frames.main));
}

void Course::openStep(const Choice& choice, std::string_view name) {
    const Scene scene = fromString<Scene>(name).value();
    Choice whole = choice;
    // An untouched level equals `Level{}`, which stands for none given.
    if (whole.level == Level{}) whole.level = firstLevelOf(courseOf(scene));
    openStepChoice(whole);
    // The intro is entered by a key and not by a step button, so `chooseStep` is bypassed.
    scene == Scene::intro ? rig.key(key::digit(1)) : chooseStep(name, whole);
    skipTitle();
}

}  // namespace vovo
