/*
 * Plays a step's title clip over the scene and sets the scene's own clip going again at the end.
 * `place` has to come before `start`, which finds the clip under the shell's `mc`.
 */
#include "navigation/TitleBridge.h"

#include "navigation/MenuLook.h"
#include "navigation/SceneMoves.h"

namespace vovo {
namespace {

constexpr int firstFrame = 95;
constexpr int textFrame = 122;
constexpr int lastFrame = 165;

}  // namespace

void TitleBridge::place(MainShell& shell, Scene scene, std::string_view title) {
    // `value()` throws for a scene without a title frame; `loadingFrame` is bound only where there
    // is one.
    Clip& clip = shell.placeMc("브릿지_557", framesOf(shell.clip, scene).title.value());
    clip.attach<TitleBridge>(shell, clip, scene, title);
}

void TitleBridge::start(MainShell& shell) {
    shell.clip.clip("mc").gotoAndPlay(firstFrame);
}

TitleBridge::TitleBridge(MainShell& shell, Clip& clip, Scene scene, std::string_view title)
    : shell(shell), clip(clip) {
    const Level level = shell.state.choiceLevel;
    // Elementary levels, and numbers above 4, leave the background on the frame it has.
    if (!level.elementary && level.number <= 4) clip.clip("bg_mc").gotoAndStop(level.number);
    clip.clip("picture_mc").gotoAndStop(1, toString(scene));
    showLabelsIn(clip, shell.state.choiceLan);
    const bool takesKeys = courseOf(scene) != CourseKind::junior;
    clip.child("skip_mc.icon_ok").setVisible(takesKeys && !shell.state.isTablet());

    wiring += clip.child("skip_mc.btn").onClick([&shell] { skipTitle(shell); });
    wiring += clip.onFrame(firstFrame, [this, &shell] {
        // With titles switched off, the clip ends on the very frame where `start` begins it.
        if (!shell.state.studyTitleShowMode) finish();
    });
    wiring += clip.onFrame(textFrame, [&clip, title] {
        clip.text("title_mc.title_back_mc.title_txt").setText(std::string(title));
    });
    wiring += clip.onFrame(lastFrame, [this] { finish(); });
}

// The scene was stopped by its title frame and waits for this call.
void TitleBridge::finish() {
    clip.stop();
    shell.clip.play();
}

}  // namespace vovo
