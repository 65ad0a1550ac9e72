#include "navigation/StepScenes.h"

#include "navigation/SceneMoves.h"
#include "navigation/TitleBridge.h"

namespace vovo {
namespace {

constexpr int rolePlayLastFrame = 8;

}  // namespace

StepScenes::StepScenes(MainShell& shell, ControlBar& controlBar, StepCatalog steps)
    : shell(shell),
      state(shell.state),
      controlBar(controlBar),
      steps(std::move(steps)),
      keys(shell, controlBar) {
    for (const StepScene& row : stepScenes()) bind(row);
    wiring += shell.clip.onFrame(toString(Scene::rolePlay), rolePlayLastFrame,
                                 [&shell] { shell.clip.gotoAndPlay("roleRestart"); });
    // A step that is left while it loads would leave the display over whatever comes next.
    wiring += shell.clip.onEveryFrame([this, &shell] {
        if (std::exchange(hosting, false)) shell.loading_mc.hide();
        awaitingData.cancel();
    });
}

void StepScenes::bind(const StepScene& row) {
    const auto on = [&](int frame, Node::Listener script) {
        wiring += shell.clip.onFrame(toString(row.scene), frame, std::move(script));
    };
    if (row.scene == Scene::intro) {
        on(row.layout.main, [this, &row] { controlBar.showTitle(row.title); });
    } else {
        on(sceneFrame::loading, [this, &row] { loadingFrame(row); });
        on(sceneFrame::title, [this, &row] { titleFrame(row); });
    }
    if (row.layout.main > sceneFrame::afterTitle) {
        on(sceneFrame::afterTitle, [this] { shell.clip.play(); });
    }
    on(row.layout.main, [this, &row] { stepFrame(row); });
    on(row.layout.end, [this, &row] { endFrame(row); });
}

void StepScenes::loadingFrame(const StepScene& row) {
    shell.clip.play();
    state.choiceLanBackUp.reset();
    if (state.phonicsState) controlBar.showOnlyBack();
    if (state.isAcademy() || (row.inCollection && state.inCollectionRun())) {
        shell.clip.gotoAndStop(sceneFrame::afterTitle);
    } else {
        TitleBridge::place(shell, row.scene, row.title);
    }
}

void StepScenes::titleFrame(const StepScene& row) {
    controlBar.showTitle(row.title);
    shell.clip.stop();
    TitleBridge::start(shell);
}

void StepScenes::stepFrame(const StepScene& row) {
    shell.clip.stop();
    hosting = true;
    if (row.hosting.playPair) controlBar.showPlayPair();
    controlBar.showHints(row.hosting.hints, arrowMoves(row.scene, key::left, state),
                         arrowMoves(row.scene, key::right, state));
    const bool coversMovie = row.hosting.awaitsMovie && state.isOnline();
    if (coversMovie) shell.loading_mc.show();
    const auto kind = steps.find(toString(row.scene));
    if (kind == steps.end()) return;
    if (!shell.weekDataLoader.busy()) return shell.placeStep(kind->second);
    // A step chosen at once after the day would find the week's words and sentences not yet in.
    shell.loading_mc.show();
    awaitingData = shell.weekDataLoader.ended.connect([this, coversMovie, &step = kind->second] {
        awaitingData.cancel();
        if (!coversMovie) shell.loading_mc.hide();
        shell.placeStep(step);
    });
}

void StepScenes::endFrame(const StepScene& row) {
    if (row.inCollection && state.inCollectionRun()) {
        controlBar.Fmain();
        // It tells the collection that the item was played to its end.
        state.storageIng = true;
        return;
    }
    if (state.phonicsState) {
        return row.scene == Scene::words ? enterScene(shell, Scene::shadowingWords)
                                         : controlBar.Fmain();
    }
    if (row.scene == Scene::intro) {
        ++state.nowStudyNum;
        return enterScene(shell, Scene::themeSong);
    }
    const bool runIsOver = state.playOnePartState || row.scene == Scene::juniorRolePlay;
    const SceneList list = sceneList(courseOf(row.scene), state.dayPartStr);
    if (runIsOver || !enterEntry(shell, list, state.nowStudyNum + 1)) returnToStepChoice(shell);
}

}  // namespace vovo
