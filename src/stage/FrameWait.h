// A wait that is counted in frames, and holds while it is paused.
#pragma once

#include "stage/Node.h"

namespace vovo {

class FrameWait {
public:
    explicit FrameWait(Node& owner) : owner(owner) {}
    FrameWait(const FrameWait&) = delete;

    /// Calls `then` on the `frames`-th counted frame from now. It replaces a running wait.
    void start(int frames, std::function<void()> then) {
        length = frames;
        counted = 0;
        ticking = owner.onEnterFrame([this, then = std::move(then)] {
            if (paused || ++counted < length) return;
            cancel();
            then();
        });
    }

    /// A running wait counts from 0 again.
    void startOver() { counted = 0; }
    void cancel() { ticking.cancel(); }
    bool running() const { return bool(ticking); }

    /// The pause outlasts the wait: one that is started during it holds too.
    void setPaused(bool pause) { paused = pause; }
    bool isPaused() const { return paused; }

private:
    Node& owner;
    Handle ticking;
    int length = 0;
    int counted = 0;
    bool paused = false;
};

}  // namespace vovo
