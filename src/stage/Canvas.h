// What a node paints on, and what it makes ready for that. Only this layer's sources include it.
#pragma once

#include <QPainter>
#include <QPainterPath>
#include <functional>

#include "stage/Pictures.h"
#include "stage/Symbol.h"
#include "stage/ToQt.h"

namespace vovo {

/// Given to a node before a frame is painted, on the main thread.
class Preparation {
public:
    Preparation(Pictures& pictures, const Transform& toScreen)
        : pictures(pictures), toScreen(toScreen) {}

    PixelSize pixelsOf(const Rect& box) const { return vovo::pixelsOf(toScreen, box); }
    /// Makes sure that `Canvas::drawPicture` finds a picture for `box`.
    void needPicture(std::uint64_t identity, const Rect& box, PixelSize& lastSize,
                     const Pictures::Rasterizer& rasterizer) {
        pictures.need(identity, toScreen, box, lastSize, rasterizer);
    }
    /// For a later frame.
    void foreseePicture(std::uint64_t identity, const Rect& box,
                        const Pictures::Rasterizer& rasterizer) {
        pictures.foresee(identity, toScreen, box, rasterizer);
    }

private:
    Pictures& pictures;
    Transform toScreen;
};

/// Given to a node to paint a band of the screen. The bands are painted on several threads at
/// once, so painting changes nothing.
class Canvas {
public:
    Canvas(QPainter& painter, const Pictures& pictures, const Transform& toScreen)
        : painter(painter), pictures(pictures), toScreen(toScreen) {}

    /// Set to the node's own coordinates.
    QPainter& painter;

    /// Copies pixel for pixel where it can.
    void draw(const Picture& picture, const Rect& box, bool smooth);
    /// What `Preparation::needPicture` made ready for this box.
    void drawPicture(std::uint64_t identity, const Rect& box);

private:
    const Pictures& pictures;
    Transform toScreen;
};

QPainterPath outlineOf(const ShapeLook& shape);

/// Paints what `draw` paints, smoothed, in the coordinates of `box`, into `rows`: the rows from
/// `top` on of a picture of that size.
void paintRows(QImage& rows, PixelSize size, int top, const Rect& box,
               const std::function<void(QPainter&)>& draw);

}  // namespace vovo
