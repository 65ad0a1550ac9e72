// Shows a picture that is taller than its room, scrolled by dragging, by the wheel or from code.
#pragma once

#include "stage/Clip.h"
#include "stage/Shape.h"

namespace vovo {

class ScrollPane {
public:
    /// Fills the empty clip `pane`. The picture is scaled to the pane's width.
    ScrollPane(Clip& pane, const Picture& picture, double width, double height);

    void scrollBy(double distance);
    /// How far the picture's top lies above the pane's.
    double scrollPosition() const { return -content.y(); }

    /// How far one notch of the wheel scrolls.
    double verticalPageScrollSize = 30;
    bool scrollDrag = true;

private:
    void placeThumb();

    Node& content;
    Shape& view;
    Shape& thumb;
    double hidden;
    Handles wiring;
    Handles dragging;
};

}  // namespace vovo
