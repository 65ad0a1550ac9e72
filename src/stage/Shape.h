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

    Rect localBounds() const override { return shape.box; }

private:
    Rect paintBounds() const override;
    bool opaque() const override;
    void prepare(Preparation& preparation) const override;
    void paint(Canvas& canvas) const override;
    /// A plain rectangle is filled as it is; anything round or outlined is kept as a picture.
    bool plain() const { return shape.radius == 0 && !shape.stroke; }
    /// The same for shapes that look alike wherever they stand.
    std::uint64_t pictureKey() const;

    ShapeLook shape;
    mutable PixelSize lastSize;
};

}  // namespace vovo
