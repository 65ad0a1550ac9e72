/*
 * Hooks a chain of scripts onto the shell's clip for each row of `stepScenes()`. The loading frame
 * places the title or jumps past it, the title frame stops the clip while the title plays, the
 * main frame stops it again and places the step, and the end frame picks the next scene. `hosting`
 * and `awaitingData` are set on a main frame and cleared by the script that runs on every frame.
 */
#include "navigation/StepScenes.h"

#include "navigation/SceneMoves.h"
#include "navigation/TitleBridge.h"

namespace vovo {

StepScenes::StepScenes(MainShell& shell, ControlBar& controlBar, StepCatalog steps)
    : shell(shell),
      state(shell.state),
      controlBar(controlBar),
      steps(std::move(steps)),
      keys(shell, controlBar) {
    for (const StepScene& row : stepScenes()) {
        // Checked once for all rows, so that `stepFrame` can look its step up with `at` and need
        // no fallback.
        if (!this->steps.contains(row.scene)) {
            throw std::logic_error(fmt::format("no step plays in {}", toString(row.scene)));
        }
        bind(row, framesOf(shell.clip, row.scene));
    }
    // A language chosen on the role play's own buttons comes round this way to its restart.
    const int detourEnd = frameOf(shell.clip, Scene::rolePlay, "backToRoleRestart");
    wiring += shell.clip.onFrame(toString(Scene::rolePlay), detourEnd,
                                 [&shell] { shell.clip.gotoAndPlay("roleRestart"); });
    // A step that is left while it loads would leave the display over whatever comes next.
    wiring += shell.clip.onEveryFrame([this, &shell] {
        // The exchange hides the display once after a main frame, not on every frame, so a display
        // shown by something else is left alone.
        if (std::exchange(hosting, false)) shell.loading_mc.hide();
        awaitingData.cancel();
    });
}

void StepScenes::bind(const StepScene& row, const SceneFrames& frames) {
    const auto on = [&](int frame, Node::Listener script) {
        wiring += shell.clip.onFrame(toString(row.scene), frame, std::move(script));
    };
    if (frames.title) {
        on(SceneFrames::first, [this, &row, frames] { loadingFrame(row, frames); });
        on(*frames.title, [this, &row] { titleFrame(row); });
    } else {
        on(frames.main, [this, &row] { controlBar.showTitle(row.title); });
    }
    // `loadingFrame` may arrive on the frame after the title by `gotoAndStop`, so that frame has
    // to set the clip going again. If it is the main frame itself, the clip must stand still for
    // the step.
    if (frames.main > frames.afterTitle()) {
        on(frames.afterTitle(), [this] { shell.clip.play(); });
    }
    on(frames.main, [this, &row] { stepFrame(row); });
    on(frames.end, [this, &row] { endFrame(row); });
}

void StepScenes::loadingFrame(const StepScene& row, const SceneFrames& frames) {
    shell.clip.play();
    state.choiceLanBackUp.reset();
    if (state.phonicsState) controlBar.showOnlyBack();
    if (state.isAcademy() || (row.inCollection && state.inCollectionRun())) {
        shell.clip.gotoAndStop(frames.afterTitle());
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
    // `steps` is const, so this reference is still good when the week data arrives later.
    const StepKind& kind = steps.at(row.scene);
    if (!shell.weekDataLoader.busy()) return shell.placeStep(kind);
    // A step chosen at once after the day would find the week's words and sentences not yet in.
    shell.loading_mc.show();
    awaitingData = shell.weekDataLoader.ended.connect([this, coversMovie, &kind] {
        awaitingData.cancel();
        // The display was up for the data alone, unless a movie is awaited too; then it stays
        // until the step hides it.
        if (!coversMovie) shell.loading_mc.hide();
        shell.placeStep(kind);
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
    // Tested before `playOnePartState`, so the intro runs on into the theme song even when one
    // part was chosen. The number is raised here because this way does not pass through
    // `enterEntry`.
    if (row.scene == Scene::intro) {
        ++state.nowStudyNum;
        return enterScene(shell, Scene::themeSong);
    }
    const bool runIsOver = state.playOnePartState || row.scene == Scene::juniorRolePlay;
    const SceneList list = sceneList(courseOf(row.scene), state.dayPartStr);
    // With `nowStudyNum` at 3, entry 4 is tried, and if there is none the run ends at the step
    // choice. A run that is already over does not try.
    if (runIsOver || !enterEntry(shell, list, state.nowStudyNum + 1)) returnToStepChoice(shell);
}

}  // namespace vovo
