// An SVG drawing on the stage.
#pragma once

#include "stage/Node.h"

namespace vovo {

class Drawing final : public Node {
public:
    Drawing(Stage& stage, DrawingLook look) : Node(stage), look(std::move(look)) {}

    // The size comes from the look, whatever the SVG itself states.
    Rect localBounds() const override { return {0, 0, look.width, look.height}; }

private:
    void prepare(Preparation& preparation) const override;
    void paint(Canvas& canvas) const override;

    DrawingLook look;
    // Mutable because prepare is const and hands it to needPicture.
    mutable PixelSize lastSize;
};

}  // namespace vovo
