// The root of the course: its timeline, its state, and what all screens and steps share.
#pragma once

#include "Upload/GorvexUploadPostHelper.h"
#include "core/BackgroundMusic.h"
#include "core/Configuration.h"
#include "core/LessonStep.h"
#include "core/LoadingDisplay.h"
#include "core/SessionLog.h"
#include "core/WeekDataLoader.h"
#include "movie/MovieLoader.h"
#include "stage/Stage.h"

namespace vovo {

/// The scene of the menus, and its frames. The step scenes follow it.
inline constexpr std::string_view mainScene = "Main";

namespace mainFrame {
inline constexpr int startUp = 1;
inline constexpr int home = 2;
inline constexpr int levelMenu = 3;
inline constexpr int monthMenu = 4;
inline constexpr int dayMenu = 5;
inline constexpr int returnPoint = 6;
inline constexpr int stepChoice = 7;
}  // namespace mainFrame

class MainShell {
public:
    MainShell(Stage& stage, Configuration configuration);
    MainShell(const MainShell&) = delete;
    ~MainShell();

    Stage& stage;
    const Configuration configuration;
    /// The timeline. A screen binds its own frames; a step that is done calls `clip.play()`.
    Clip& clip;
    SessionState state;
    WeekData weekData;
    WeekDataLoader weekDataLoader;
    const MovieLoader movies;
    SessionLog sessionLog;
    LoadingDisplay loading_mc;
    /// It ends with the step that started it.
    BackgroundMusic music;
    /// One for the run, since its boundary is.
    GorvexUploadPostHelper uploadHelper{stage.random};

    bool isOn(std::string_view scene, int frame) const;

    /// Puts a symbol on the shell as `mc`, until the timeline leaves the frames from the current
    /// one to `lastFrame` of this scene.
    Clip& placeMc(std::string_view symbol, int lastFrame);
    /// Makes a step the `mc` of the current frame, and starts it.
    void placeStep(const StepKind& kind);
    /// Null unless `mc` is a step.
    LessonStep* step() const { return mc ? currentStep : nullptr; }

    /// The only way out. It waits for the session log's logout, but no longer than a second.
    void FexitApp();

    /// A step has paused (false) or resumed (true) its movie by itself.
    Signal<bool> moviePlayingChanged;

private:
    struct Stay {
        std::string scene;
        int first = 0;
        int last = 0;

        bool includes(const Clip& timeline) const;
    };

    void removeMc();

    Ref<Clip> mc;
    Stay mcStay;
    LessonStep* currentStep = nullptr;
    Handle mcLifetime;
    bool exiting = false;
    Handle exitDeadline;
};

}  // namespace vovo
