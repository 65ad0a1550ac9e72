// Announces a step by its picture and its title, and then lets the scene go on.
#pragma once

#include "core/MainShell.h"
#include "core/Scene.h"

namespace vovo {

class TitleBridge {
public:
    /// Makes it the shell's `mc` for the loading and title frames of the current scene.
    static void place(MainShell& shell, Scene scene, std::string_view title);
    /// Plays the one that was placed.
    static void start(MainShell& shell);

    TitleBridge(MainShell& shell, Clip& clip, Scene scene, std::string_view title);

private:
    void finish();

    MainShell& shell;
    Clip& clip;
    Handles wiring;
};

}  // namespace vovo
