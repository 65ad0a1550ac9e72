// A loading display: the shell's, or one that a popup holds.
#pragma once

#include <fmt/core.h>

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

}  // namespace vovo
