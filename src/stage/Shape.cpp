#include "stage/Shape.h"

#include "stage/Canvas.h"

namespace vovo {

void Shape::setBox(const Rect& box) {
    if (std::exchange(shape.box, box) != box) redraw();
}

void Shape::setFill(Color color) {
    if (std::exchange(shape.fill, color) != color) redraw();
}

Rect Shape::paintBounds() const {
    if (shape.stroke) return shape.box.grown(shape.strokeWidth / 2);
    return shape.fill ? shape.box : Rect{};
}

bool Shape::opaque() const {
    return shape.fill && shape.fill->alpha == 255 && shape.radius == 0;
}

void Shape::paint(Canvas& canvas) const {
    QPainter& painter = canvas.painter;
    const QPainterPath outline = outlineOf(shape);
    if (shape.fill && shape.radius == 0) {
        // Smoothed edges would show as seams between upright neighbours.
        painter.setRenderHint(QPainter::Antialiasing, painter.transform().isRotating());
        painter.fillRect(toQt(shape.box), toQt(*shape.fill));
        painter.setRenderHint(QPainter::Antialiasing);
    } else if (shape.fill) {
        painter.fillPath(outline, toQt(*shape.fill));
    }
    if (shape.stroke) painter.strokePath(outline, QPen(toQt(*shape.stroke), shape.strokeWidth));
}

}  // namespace vovo
