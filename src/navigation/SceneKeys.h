// The remote's keys in the scenes of the two kindergarten courses.
#pragma once

#include "core/Scene.h"
#include "navigation/ControlBar.h"

namespace vovo {

struct KeyRow;

/// Whether Left or Right (`code`) moves along the run from the scene's main frame.
bool arrowMoves(Scene scene, int code, const SessionState& state);

/// Which handler is installed follows from the shell's frame alone, so none can be left behind.
class SceneKeys {
public:
    SceneKeys(MainShell& shell, ControlBar& controlBar);

private:
    void followTimeline();
    void titleKey(int code);
    void mainKey(const KeyRow& row, int code);
    void pauseOrResume(const KeyRow& row, LessonStep& step);
    void toggleMovie(LessonStep& step, std::optional<bool> playing);

    MainShell& shell;
    ControlBar& controlBar;
    /// Those of the scenes that take keys.
    std::array<SceneFrames, sceneCount> frames{};
    Handle installed;
    Handle following;
};

}  // namespace vovo
