// The five seconds for which the matching game shows its cards: a bar that runs down, and a count.
#pragma once

#include "stage/Clip.h"

namespace vovo {

class PreviewTimer {
public:
    /// It begins hidden.
    PreviewTimer(Clip& timer_mc, Clip& timer_icon);
    PreviewTimer(const PreviewTimer&) = delete;

    /// Shows it full and still.
    void show();
    /// When it has run down, it hides and calls `over`.
    void start(std::function<void()> over);
    /// Stops it too, and winds it back.
    void hide();

private:
    Clip& timer_mc;
    Clip& timer_icon;
    Node& bar_mc;
    const double timerSpeed;
    Handle running;
};

}  // namespace vovo
