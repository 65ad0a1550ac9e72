// What a node paints on. Only this layer's sources include it.
#pragma once

#include <QCache>
#include <QPainter>
#include <QPainterPath>
#include <functional>

#include "stage/Symbol.h"

namespace vovo {

/// Pictures made for one size on the screen. The least recently used go when it is full.
using RasterCache = QCache<std::pair<quint64, quint64>, Picture>;

class Canvas {
public:
    Canvas(QPainter& painter, RasterCache& cache, const Transform& toScreen)
        : painter(painter), cache(cache), toScreen(toScreen) {}

    /// Set to the node's own coordinates.
    QPainter& painter;

    /// How many of the screen's pixels `box` takes.
    PixelSize pixelsOf(const Rect& box) const;
    /// Copies pixel for pixel where it can.
    void draw(const Picture& picture, const Rect& box, bool smooth);
    /// Draws what `rasterize` makes, and keeps it. `lastSize` is the node's memory of its size:
    /// while that changes, a few sizes serve for all.
    void drawCached(std::uint64_t identity, const Rect& box, PixelSize& lastSize,
                    const std::function<Picture(PixelSize)>& rasterize);

private:
    RasterCache& cache;
    Transform toScreen;
};

inline QColor toQt(Color color) {
    return QColor::fromRgba(color.rgb | QRgb{color.alpha} << 24);
}

inline QRectF toQt(const Rect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

inline QTransform toQt(const Transform& t) {
    return {t.a, t.b, t.c, t.d, t.dx, t.dy};
}

QPainterPath outlineOf(const ShapeLook& shape);

}  // namespace vovo
