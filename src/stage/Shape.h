// A rectangle, with round corners up to a full circle.
#pragma once

#include "stage/Node.h"

namespace vovo {

class Shape final : public Node {
public:
    Shape(Stage& stage, const ShapeLook& look) : Node(stage), shape(look) {}

    const ShapeLook& look() const { return shape; }
    /// Unlike scaling, this keeps the corners and the stroke as they are.
    void setBox(const Rect& box);
    void setFill(Color color);

    Rect localBounds() const override { return shape.box; }

private:
    Rect paintBounds() const override;
    bool opaque() const override;
    void paint(Canvas& canvas) const override;

    ShapeLook shape;
};

}  // namespace vovo
