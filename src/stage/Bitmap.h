// A picture on the stage, stretched to a box and drawn smoothed.
#pragma once

#include "stage/Node.h"

namespace vovo {

class Bitmap final : public Node {
public:
    Bitmap(Stage& stage, PictureLook look) : Node(stage), look(std::move(look)) {}
    Bitmap(Stage& stage, Picture picture, double width, double height)
        : Bitmap(stage, {std::move(picture), width, height}) {}

    Rect localBounds() const override { return {0, 0, look.width, look.height}; }

private:
    bool opaque() const override;
    void prepare(Preparation& preparation) const override;
    void paint(Canvas& canvas) const override;

    PictureLook look;
    mutable PixelSize lastSize;
};

}  // namespace vovo
