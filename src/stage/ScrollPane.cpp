/*
 * Slides a tall picture behind a fixed mask and shows the place with a thumb. The picture's own y
 * is the whole scroll state. Dragging, the wheel and scrollBy change it, and placeThumb must
 * follow each change to read it back.
 */
#include "stage/ScrollPane.h"

#include "stage/Bitmap.h"
#include "stage/Stage.h"

namespace vovo {
namespace {

constexpr double thumbWidth = 12;
constexpr double margin = 10;

}  // namespace

ScrollPane::ScrollPane(Clip& pane, const Picture& picture, double width, double height)
    : content(pane.add(std::make_unique<Bitmap>(
          pane.stage(), picture, width,
          width * picture.size().height / std::max(1, picture.size().width)))),
      view(pane.add(std::make_unique<Shape>(pane.stage(), ShapeLook{{0, 0, width, height}}))),
      thumb(pane.add(std::make_unique<Shape>(
          pane.stage(), ShapeLook{.radius = thumbWidth / 2, .fill = Color{0x2B3350, 110}}))),
      hidden(std::max(0.0, content.height() - height)) {
    content.setMask(view);
    // The thumb lies over the picture, so presses and the wheel have to pass through it to
    // `content`.
    thumb.setMouseEnabled(false);
    thumb.setVisible(hidden > 0);
    placeThumb();

    Pointer& pointer = pane.stage().pointer;
    wiring += content.onPress([this, &pointer] {
        if (!scrollDrag) return;
        // Only y can change, from -hidden at the picture's foot to 0 at its top.
        pointer.startDrag(content, Rect{0, -hidden, 0, hidden});
        dragging += pointer.moved.connect([this] { placeThumb(); });
        dragging += pointer.released.connect([this, &pointer] {
            pointer.stopDrag();
            dragging.cancel();
        });
    });
    wiring += pointer.wheelTurned.connect([this, &pointer](double notches) {
        if (pointer.nodeAt(pointer.position()) == &content) {
            scrollBy(-notches * verticalPageScrollSize);
        }
    });
}

void ScrollPane::scrollBy(double distance) {
    content.setY(-std::clamp(scrollPosition() + distance, 0.0, hidden));
    placeThumb();
}

void ScrollPane::placeThumb() {
    const Rect room = view.localBounds().grown(-margin);
    // A pane 200 high that hides 300 has a room of 180 and a scale of 0.36: the thumb is 72 high,
    // moves by up to 108 and then ends exactly at the room's foot.
    const double scale = room.height / (view.height() + hidden);
    thumb.setBox({room.right() - thumbWidth, room.y + scrollPosition() * scale, thumbWidth,
                  view.height() * scale});
}

}  // namespace vovo
