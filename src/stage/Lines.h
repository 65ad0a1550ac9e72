// Lines that code draws with a pen, such as a voice graph.
#pragma once

#include <vector>

#include "stage/Node.h"

namespace vovo {

class Lines final : public Node {
public:
    Lines(Stage& stage, Color color, double thickness)
        : Node(stage), color(color), thickness(thickness) {}

    void moveTo(Point point);
    /// Without a `moveTo` before it, the pen starts at the origin.
    void lineTo(Point point);
    void clear();

    Rect localBounds() const override { return box; }

private:
    Rect paintBounds() const override { return box.grown(thickness); }
    void paint(Canvas& canvas) const override;

    Color color;
    double thickness;
    std::vector<std::vector<Point>> strokes;
    Rect box;
};

}  // namespace vovo
