// The mouse or the finger: what it is over, what it has pressed and what it drags.
#pragma once

#include <optional>
#include <vector>

#include "platform/Input.h"
#include "stage/Node.h"

namespace vovo {

class Pointer {
public:
    explicit Pointer(Stage& stage) : stage(stage) {}

    /// In the stage's coordinates.
    Point position() const { return at; }
    bool overButton() const;
    /// The topmost node that takes the pointer at that point; null if there is none.
    Node* nodeAt(Point onStage) const;

    /// The node follows the pointer, its position kept inside `limits`, until `stopDrag`.
    void startDrag(Node& node, std::optional<Rect> limits = std::nullopt);
    void stopDrag() { drag.reset(); }

    // These tell of the pointer anywhere on the stage, after the nodes under it have heard.
    Signal<> moved;
    Signal<> released;
    Signal<double> wheelTurned;

private:
    friend class Stage;

    /// A node and the clips around it, from the inside out.
    using Chain = std::vector<Ref<Node>>;

    struct Drag {
        Ref<Node> node;
        Point grip;
        std::optional<Rect> limits;
    };

    static Node* topmostIn(Node& node, Point onStage);

    void take(const PointerInput& input);
    void press();
    void release();
    void hover(Node* node);
    void dragAlong();
    Point inParentOf(const Node& node) const;

    Stage& stage;
    Point at;
    Chain hovered;
    Chain pressed;
    std::optional<Drag> drag;
};

}  // namespace vovo
