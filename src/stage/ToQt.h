// The stage's colours and geometry in Qt's types. Only this layer's sources include it.
#pragma once

#include <QColor>
#include <QRectF>
#include <QTransform>

#include "platform/Geometry.h"
#include "stage/Color.h"

namespace vovo {

inline QColor toQt(Color color) {
    return QColor::fromRgba(color.rgb | QRgb{color.alpha} << 24);
}

inline QRectF toQt(const Rect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

inline QTransform toQt(const Transform& t) {
    return {t.a, t.b, t.c, t.d, t.dx, t.dy};
}

}  // namespace vovo
