/*
 * Collects pen strokes as lists of points, keeps the box around them and draws each stroke as one
 * polyline.
 */
#include "stage/Lines.h"

#include "stage/Canvas.h"

namespace vovo {

// The box and the screen stay as they are until a line follows.
void Lines::moveTo(Point point) {
    strokes.push_back({point});
}

void Lines::lineTo(Point point) {
    if (strokes.empty()) moveTo({});
    // Copied, since adding a point may move the stroke's others in memory.
    const Point from = strokes.back().back();
    strokes.back().push_back(point);
    box = box.united({std::min(from.x, point.x), std::min(from.y, point.y),
                      std::abs(point.x - from.x), std::abs(point.y - from.y)});
    redraw();
}

void Lines::clear() {
    strokes.clear();
    box = {};
    redraw();
}

void Lines::paint(Canvas& canvas) const {
    canvas.painter.setPen(QPen(toQt(color), thickness, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const auto& stroke : strokes) {
        QPolygonF line;
        for (const Point& point : stroke) line << QPointF(point.x, point.y);
        canvas.painter.drawPolyline(line);
    }
}

}  // namespace vovo
