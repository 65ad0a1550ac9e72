/*
 * Works a stage by setting a virtual clock to each moment at which something is due, then running
 * jobs and transfers until none is left. Ticking and waiting go through one such step, and input
 * is handed to the stage and settled in the same way. Clicks and drags first check that the
 * pointer would find the node, then send a press, a move and a release.
 */
#include "rig/Rig.h"

namespace vovo {
namespace {

// Names run from the outermost node inwards, joined by dots, and unnamed nodes are skipped. A null
// node gives an empty path.
std::string pathOf(const Node* node) {
    std::string path;
    for (; node; node = node->parent()) {
        if (!node->name().empty()) path.insert(0, path.empty() ? node->name() : node->name() + '.');
    }
    return path;
}

}  // namespace

Rig::Rig(std::shared_ptr<const Library> art, const Folders& folders, std::uint32_t seed)
    : transport(folders, clock),
      stage({clock, workers, transport, audio, system, folders, seed}, std::move(art)),
      renderer(stage) {
    settle();
}

void Rig::settle() {
    // A job may start a transfer and a transfer may queue a job, so both are asked again until
    // neither has anything to do. Jobs go first.
    while (workers.runOne() || transport.runOne()) {
    }
}

void Rig::runAt(Time moment) {
    clock.set(moment);
    stage.run();
    settle();
}

void Rig::tick(int count) {
    settle();
    // Counts the stage's own ticks, since a due moment need not bring one.
    for (const auto last = stage.ticks() + count; stage.ticks() < last && !system.exited;) {
        runAt(stage.nextDue());
    }
}

void Rig::wait(Time time) {
    settle();
    for (const Time end = clock.now() + time; clock.now() < end && !system.exited;) {
        // The last step is cut short at `end`: with work due after 40, 80 and 120 ms, a wait of
        // 100 ms runs at 40, 80 and 100.
        runAt(std::min(stage.nextDue(), end));
    }
}

bool Rig::runUntil(const std::function<bool()>& done, int most) {
    settle();
    // `done` is asked before each tick, so a condition that holds already costs none.
    for (int ticks = 0; !done(); ++ticks) {
        if (ticks == most || system.exited) return false;
        tick();
    }
    return true;
}

void Rig::key(int code) {
    stage.takeKey(code);
    settle();
}

void Rig::type(const std::string& text) {
    stage.takeText({text, ""});
    settle();
}

void Rig::point(PointerInput::Action action, Point at) {
    stage.takePointer({action, at});
    settle();
}

Result<> Rig::reach(const Node& node) const {
    const Point centre = node.stageBounds().center();
    if (!node.showing()) return Failure{"it is hidden"};
    if (!Stage::area.contains(centre)) return Failure{"it is off the stage"};
    const Node* top = stage.pointer.nodeAt(centre);
    // A hit on anything inside the node counts as a hit on the node.
    for (const Node* around = top; around; around = around->parent()) {
        if (around == &node) return {};
    }
    return Failure{"the pointer finds \"" + pathOf(top) + "\" at its centre"};
}

Result<> Rig::click(const Node& node) {
    return drag(node, node);
}

Result<> Rig::drag(const Node& from, const Node& to) {
    if (auto reached = reach(from); !reached) return reached;
    if (!to.showing()) return Failure{"the target is hidden"};
    // Either node may be gone after the press.
    const Point start = from.stageBounds().center();
    const Point end = to.stageBounds().center();
    using enum PointerInput::Action;
    point(press, start);
    point(move, {(start.x + end.x) / 2, (start.y + end.y) / 2});
    point(release, end);
    return {};
}

}  // namespace vovo
