/*
 * Fills a plain rectangle straight onto the canvas; a rounded or outlined one is asked for as a
 * picture in prepare and drawn in paint, both taking its key and bounds from the same look.
 */
#include "stage/Shape.h"

#include "stage/Canvas.h"

namespace vovo {

void Shape::setBox(const Rect& box) {
    if (std::exchange(shape.box, box) != box) redraw();
}

Rect Shape::paintBounds() const {
    // Half of the stroke falls outside the outline: a width of 4 grows the box by 2.
    if (shape.stroke) return shape.box.grown(shape.strokeWidth / 2);
    return shape.fill ? shape.box : Rect{};
}

bool Shape::opaque() const {
    return shape.fill && shape.fill->alpha == 255 && shape.radius == 0;
}

std::uint64_t Shape::pictureKey() const {
    PictureKey key(0x5348415045);
    key << shape.box.width << shape.box.height << shape.radius << shape.fill << shape.stroke
        << shape.strokeWidth;
    return key.value();
}

void Shape::prepare(Preparation& preparation) const {
    if (plain()) return;
    const Rect bounds = paintBounds();
    // The look is copied, so painting the rows reads nothing from the node.
    preparation.needPicture(pictureKey(), bounds, lastSize, [look = shape, bounds] {
        return [look, bounds](QImage& rows, PixelSize size, int top) {
            paintRows(rows, size, top, bounds, [&look](QPainter& painter) {
                const QPainterPath outline = outlineOf(look);
                if (look.fill) painter.fillPath(outline, toQt(*look.fill));
                if (look.stroke) {
                    painter.strokePath(outline, QPen(toQt(*look.stroke), look.strokeWidth));
                }
            });
        };
    });
}

void Shape::paint(Canvas& canvas) const {
    if (!plain()) {
        canvas.drawPicture(pictureKey(), paintBounds());
        return;
    }
    // Smoothed edges would show as seams between upright neighbours.
    QPainter& painter = canvas.painter;
    painter.setRenderHint(QPainter::Antialiasing, painter.transform().isRotating());
    // Without a stroke, only a filled shape has paint bounds, and the renderer collects no node
    // whose bounds are empty, so `fill` is set here.
    painter.fillRect(toQt(shape.box), toQt(*shape.fill));
    painter.setRenderHint(QPainter::Antialiasing);
}

}  // namespace vovo
