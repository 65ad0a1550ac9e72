// The moves of the shell's timeline into the step scenes and within them.
#pragma once

#include "core/MainShell.h"
#include "navigation/SceneList.h"

namespace vovo {

inline void enterScene(MainShell& shell, Scene scene) {
    shell.clip.gotoAndPlay(SceneFrames::first, toString(scene));
}

/// Without a popup to ask which month, a review month replays all three of its months: a step
/// of such a month finds nothing to play in the month itself.
inline void reviewEverythingUnlessChosen(SessionState& state) {
    if (state.total_state && state.reviewChoice == ReviewChoice::none) {
        state.reviewChoice = ReviewChoice::ALL;
    }
}

/// Enters the scene at that place of the list, counted from 1. False if there is none.
inline bool enterEntry(MainShell& shell, SceneList list, int place) {
    if (place < 1 || place > std::ssize(list)) return false;
    shell.state.nowStudyNum = place;
    reviewEverythingUnlessChosen(shell.state);
    enterScene(shell, list[place - 1]);
    return true;
}

inline void skipTitle(MainShell& shell) {
    shell.stage.sounds.stopAll();
    if (const auto scene = fromString<Scene>(shell.clip.currentScene())) {
        shell.clip.gotoAndStop(framesOf(shell.clip, *scene).afterTitle());
    }
}

inline void returnToStepChoice(MainShell& shell) {
    shell.clip.gotoAndPlay(mainFrame::returnPoint, mainScene);
}

}  // namespace vovo
