/*
 * Turns raw pointer input into events for the node under the pointer and the clips around it.
 * `take` stores the position, moves what is dragged, works out the chain of hovered nodes and only
 * then handles moves, presses, releases and the wheel. Chains run from the innermost node outwards
 * and hold Refs, since a listener may remove nodes on the way.
 */
#include "stage/Pointer.h"

#include <algorithm>

#include "stage/Shape.h"
#include "stage/Stage.h"
#include "stage/TextField.h"

namespace vovo {
namespace {

bool isAmong(const Ref<Node>& node, const std::vector<Ref<Node>>& chain) {
    // Without the first test, a dead node would match any other dead one, both being null.
    return node && std::ranges::count(chain, node.get(), &Ref<Node>::get) > 0;
}

}  // namespace

bool Pointer::overButton() const {
    return std::ranges::any_of(
        hovered, [](const Ref<Node>& node) { return node && node->isButton && node->showing(); });
}

Node* Pointer::nodeAt(Point onStage) const {
    return topmostIn(stage.root(), onStage);
}

Node* Pointer::topmostIn(Node& node, Point onStage) {
    if (!node.visible() || !node.mouseEnabled || node.isMask) return nullptr;
    // A mask counts by its box, not by its outline.
    if (node.mask() && !node.mask()->covers(onStage)) return nullptr;
    const Clip* clip = node.asClip();
    if (!clip) return node.covers(onStage) ? &node : nullptr;
    // Later entries lie above earlier ones, so the search runs backwards and stops at the first
    // hit.
    for (auto entry = clip->entries.rbegin(); entry != clip->entries.rend(); ++entry) {
        if (Node* found = topmostIn(*entry->node, onStage)) return found;
    }
    return nullptr;
}

void Pointer::take(const PointerInput& input) {
    using enum PointerInput::Action;
    if (input.action == leave) return hover(nullptr);
    const bool hasMoved = std::exchange(at, input.at) != input.at;
    // The dragged node moves first, so that `hover` sees it in its new place.
    dragAlong();
    hover(nodeAt(at));
    if (hasMoved) {
        // Goes through a copy, since a listener may cause `hovered` to change.
        for (const Ref<Node>& node : Chain(hovered)) {
            if (node) node->dispatch(Mouse::move);
        }
        moved();
        // What the listeners did may have changed what is under the pointer.
        hover(nodeAt(at));
    }
    if (input.action == PointerInput::Action::press) this->press();
    if (input.action == PointerInput::Action::release) this->release();
    if (input.action == wheel) wheelTurned(input.notches);
}

void Pointer::press() {
    pressed = hovered;
    // The front of the chain is the innermost node.
    if (auto* field = pressed.empty() ? nullptr : dynamic_cast<TextField*>(pressed.front().get())) {
        if (field->look().editable) stage.setFocus(field);
    }
    for (const Ref<Node>& node : Chain(pressed)) {
        if (node && node->isButton) node->setPressed(true);
        if (node) node->dispatch(Mouse::press);
    }
}

void Pointer::release() {
    const Chain began = std::exchange(pressed, {});
    const Chain ended = hovered;
    for (const Ref<Node>& node : began) {
        if (node && node->isButton) node->setPressed(false);
    }
    for (const Ref<Node>& node : ended) {
        if (node) node->dispatch(Mouse::release);
    }
    released();
    for (const Ref<Node>& node : ended) {
        // Pressed on one child and released on its sibling, only the clips around both are
        // clicked.
        if (isAmong(node, began)) node->dispatch(Mouse::click);
    }
}

void Pointer::hover(Node* node) {
    Chain now;
    for (; node; node = node->parent()) now.emplace_back(*node);
    // `hovered` is up to date before the first listener runs. Going from one child to its sibling,
    // their common parent hears neither out nor over.
    const Chain before = std::exchange(hovered, now);
    for (const Ref<Node>& left : before) {
        if (left && !isAmong(left, now)) left->dispatch(Mouse::out);
    }
    for (const Ref<Node>& entered : now) {
        if (entered && !isAmong(entered, before)) entered->dispatch(Mouse::over);
    }
}

Point Pointer::inParentOf(const Node& node) const {
    const auto toLocal = node.parent() ? node.parent()->toStage().inverted() : std::nullopt;
    // Without a parent, or with one scaled to nothing, the stage's coordinates serve instead.
    return toLocal ? toLocal->map(at) : at;
}

void Pointer::startDrag(Node& node, std::optional<Rect> limits) {
    const Point held = inParentOf(node);
    // The grip keeps the node from jumping to the pointer: held at 50 with x at 30, it is 20, and
    // a pointer at 80 puts the node at 60.
    drag = Drag{node, {held.x - node.x(), held.y - node.y()}, limits};
}

void Pointer::dragAlong() {
    if (!drag || !drag->node) return;
    const Point held = inParentOf(*drag->node);
    const Point wanted{held.x - drag->grip.x, held.y - drag->grip.y};
    drag->node->setPosition(drag->limits ? drag->limits->nearest(wanted) : wanted);
}

}  // namespace vovo
