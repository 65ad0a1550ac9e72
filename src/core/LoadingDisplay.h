// A loading display: the shell's, or one that a popup holds.
#pragma once

#include <fmt/core.h>

#include <utility>

#include "stage/Clip.h"
#include "stage/Loader.h"
#include "stage/TextField.h"

namespace vovo {

class LoadingDisplay {
public:
    explicit LoadingDisplay(Clip& clip) : clip(clip), per_txt(clip.text("per_txt")) {
        clip.setHeld(!clip.visible());
    }

    void show() {
        clip.show();
        clip.setHeld(false);
    }
    /// Its motion rests, and the next load starts it and the percentage afresh.
    void hide() {
        clip.hide();
        clip.setHeld(true);
        clip.gotoAndPlay(1);
        per_txt.setText("");
    }

    /// For a load to report to. It writes the percentage, but does not show the display.
    Loader::Progress Floading() {
        return [this](LoadProgress progress) {
            per_txt.setText(fmt::format("{} %", progress.percent()));
        };
    }

    Clip& clip;

private:
    TextField& per_txt;
};

/// A step that cannot go on without a file that failed waits as it waits for a load: behind the
/// loading display, which the learner sees until the step goes on or is left.
class FailedLoadWait {
public:
    explicit FailedLoadWait(LoadingDisplay& display) : display(display) {}

    void begin() {
        waiting = true;
        display.show();
    }
    /// Hides the display only if the wait showed it.
    void end() {
        if (std::exchange(waiting, false)) display.hide();
    }

private:
    LoadingDisplay& display;
    bool waiting = false;
};

}  // namespace vovo
