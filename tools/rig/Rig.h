// A stage without a window, on a virtual clock, with a hand to work it.
#pragma once

#include "rig/ScriptedSystem.h"
#include "rig/ScriptedTransport.h"
#include "stage/Renderer.h"
#include "stage/Stage.h"

namespace vovo {

/// Every action returns only when all loads that it caused have ended, so one seed gives one run.
class Rig {
public:
    Rig(std::shared_ptr<const Library> art, const Folders& folders, std::uint32_t seed = 1);

    VirtualClock clock;
    TurnWorkers workers;
    ScriptedTransport transport;
    SilentAudio audio;
    ScriptedSystem system;
    Stage stage;
    Renderer renderer;

    /// Ends the loads that are due, with the clock standing still.
    void settle();
    void tick(int count = 1);
    void wait(Time time);
    /// Ticks until `done` holds; false if it does not within `most` ticks.
    [[nodiscard]] bool runUntil(const std::function<bool()>& done, int most = 100'000);

    void key(int code);
    void type(const std::string& text);
    void point(PointerInput::Action action, Point at);
    /// Real pointer events at the node's centre. They fail if it is hidden or covered.
    Result<> click(const Node& node);
    Result<> drag(const Node& from, const Node& to);
    /// Whether a press at its centre would reach the node.
    Result<> reach(const Node& node) const;

private:
    void runAt(Time moment);
};

}  // namespace vovo
