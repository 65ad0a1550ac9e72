// What sets one step scene apart from the others. Its frames are the artwork's.
#pragma once

#include <span>

#include "core/Scene.h"
#include "navigation/ControlBar.h"

namespace vovo {

/// What a scene does for its step on the main frame.
struct SceneHosting {
    bool playPair = false;
    ControlBar::Hints hints = ControlBar::Hints::none;
    /// The online products show the loading display until the step hides it.
    bool awaitsMovie = false;
};

struct StepScene {
    Scene scene;
    std::string_view title;
    /// For its box on the step-choice screen.
    std::string_view chineseTitle;
    SceneHosting hosting{};
    /// The collection plays it too, without its title.
    bool inCollection = false;
};

/// All of them, in the order of `Scene`.
std::span<const StepScene> stepScenes();

inline const StepScene& stepScene(Scene scene) {
    return stepScenes()[static_cast<std::size_t>(scene)];
}

}  // namespace vovo
