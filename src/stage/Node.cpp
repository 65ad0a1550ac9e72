/*
 * Places a node within its parent, tells the stage when its place or look changes, and hands
 * events to its listeners. A new look takes a fresh number from `Stage::change` into `revision`; a
 * new pose, visibility or mask calls it too but leaves `revision` alone. Coordinates climb the
 * chain of containers, through `toParent` at each step, until a node has none.
 */
#include "stage/Node.h"

#include <cmath>
#include <numbers>

#include "stage/Shape.h"
#include "stage/Stage.h"

namespace vovo {

Node::Node(Stage& stage) : owner(stage), life(std::make_shared<char>()), revision(stage.change()) {}

void Node::remove() {
    if (alive() && container) container->removeChild(*this);
}

void Node::raise() {
    if (container) container->raiseChild(*this);
}

// Each Ref holds `life` weakly, so Refs to this node turn null here, before the first listener
// goes.
void Node::die() {
    life.reset();
    for (auto& [event, signal] : mouseListeners) signal.disconnectAll();
    for (auto& [event, signal] : namedListeners) signal.disconnectAll();
}

void Node::redraw() {
    revision = owner.change();
}

void Node::setPose(const Pose& pose) {
    // The pose is stored even while the node is hidden, but only one that shows has the stage
    // told.
    if (std::exchange(current, pose) != pose && showing()) owner.change();
}

void Node::setPosition(Point position) {
    Pose pose = current;
    pose.x = position.x;
    pose.y = position.y;
    setPose(pose);
}

void Node::setScale(double scaleX, double scaleY) {
    Pose pose = current;
    pose.scaleX = scaleX;
    pose.scaleY = scaleY;
    setPose(pose);
}

void Node::setAlpha(double alpha) {
    Pose pose = current;
    pose.alpha = alpha;
    setPose(pose);
}

bool Node::showing() const {
    return isVisible && (container ? container->showing() : owner.isRoot(*this));
}

void Node::setVisible(bool visible) {
    if (std::exchange(isVisible, visible) != visible) owner.change();
}

void Node::setMask(Shape& shape) {
    if (maskShape.get() == &shape) return;
    maskShape = shape;
    shape.isMask = true;
    owner.change();
}

const Shape* Node::mask() const {
    return maskShape.get();
}

bool Node::covers(Point onStage) const {
    // There is no inverse when a scale is 0, and the node then covers nothing.
    const auto toLocal = toStage().inverted();
    return toLocal && localBounds().contains(toLocal->map(onStage));
}

Transform Node::toParent() const {
    const double angle = current.rotation * std::numbers::pi / 180;
    const double cos = angle == 0 ? 1 : std::cos(angle);
    const double sin = angle == 0 ? 0 : std::sin(angle);
    const Transform placed{current.scaleX * cos,
                           current.scaleX * sin,
                           -current.scaleY * sin,
                           current.scaleY * cos,
                           current.x,
                           current.y + sunk};
    // The origin moves to zero first, so that scaling and turning happen around it. With an origin
    // of (10, 0), a scale of 2 and x at 100, the local point (15, 0) lands at 110.
    return Transform{.dx = -origin.x, .dy = -origin.y}.then(placed);
}

Transform Node::toStage() const {
    return container ? toParent().then(container->toStage()) : toParent();
}

Handle Node::on(Mouse event, Listener listener) {
    return mouseListeners[event].connect(std::move(listener));
}

Handle Node::on(std::string_view event, Listener listener) {
    return namedListeners[std::string(event)].connect(std::move(listener));
}

void Node::dispatch(Mouse event) {
    const auto found = mouseListeners.find(event);
    if (alive() && found != mouseListeners.end()) found->second();
}

void Node::dispatch(std::string_view event) {
    const auto found = namedListeners.find(event);
    if (alive() && found != namedListeners.end()) found->second();
}

Handle Node::onEnterFrame(Listener listener) {
    // The listener may still be connected after the node has died, and is then skipped.
    return owner.onEnterFrame([self = Ref(*this), listener = std::move(listener)] {
        if (self) listener();
    });
}

}  // namespace vovo
