// The way through the menus.
#include "course/Course.h"
#include "navigation/SceneMoves.h"
#include "navigation/StepScene.h"

namespace vovo {
namespace {

Level firstLevelOf(CourseKind course) {
    if (course == CourseKind::junior) return Level::step(5);
    return Level{course == CourseKind::singAndDance ? 1 : 2};
}

}  // namespace

void Course::openStep(const Choice& choice, std::string_view name) {
    const Scene scene = fromString<Scene>(name).value();
    const Level level = choice.level.number ? choice.level : firstLevelOf(courseOf(scene));
    run("until Main 3");
    state.choiceLevel = level;
    state.cLevel = level.folder();
    state.juniorState = level.elementary;
    state.rootFolader = level.elementary ? state.rootFolader_Ele : state.rootFolader_ori;
    state.choiceLan = choice.lan;
    state.choiceMonth = (choice.month + 1) % 12 + 1;
    state.choiceWeekNum = choice.week;
    if (state.isAcademy() && !level.elementary) state.review_month_minus = (choice.month - 1) / 4;
    state.total_state = isReviewMonth(state);
    state.reviewChoice = choice.review;
    if (state.total_state && choice.review == ReviewChoice::none)
        state.reviewChoice = ReviewChoice::ALL;
    state.choice_Ani_Dance = choice.aniDance;
    state.studyType = choice.day;
    state.dayPartStr = dayPartOf(choice.day);
    state.playOnePartState = true;
    shell.weekDataLoader.FloadXmlStart();
    rig.settle();
    const SceneList list = sceneList(state);
    const int place = int(std::ranges::find(list, scene) - list.begin()) + 1;
    rig.stage.handle([&] {
        enterEntry(shell, list, place);
        if (scene != Scene::intro && shell.clip.currentFrame() == sceneFrame::loading) {
            shell.clip.gotoAndStop(sceneFrame::title);
            skipTitle(shell);
        }
    });
    run(fmt::format("until {} {}", name, stepScene(scene).layout.main));
    rig.settle();
}

}  // namespace vovo
