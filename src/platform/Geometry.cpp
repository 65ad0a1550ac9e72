/*
 * Joins rectangles, and maps, chains and inverts affine transforms.
 */
#include "platform/Geometry.h"

namespace vovo {

Rect Rect::united(const Rect& other) const {
    // A rectangle is empty only if neither side is positive, so a flat line still counts.
    if (empty()) return other;
    if (other.empty()) return *this;
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left,
            std::max(bottom(), other.bottom()) - top};
}

Rect Transform::map(const Rect& rect) const {
    const Point p = map(Point{rect.x, rect.y});
    const Point q = map(Point{rect.right(), rect.y});
    const Point r = map(Point{rect.x, rect.bottom()});
    const Point s = map(Point{rect.right(), rect.bottom()});
    // Under a turn any corner may become the outermost, so all four are compared.
    const auto [left, right] = std::minmax({p.x, q.x, r.x, s.x});
    const auto [top, bottom] = std::minmax({p.y, q.y, r.y, s.y});
    return {left, top, right - left, bottom - top};
}

Transform Transform::then(const Transform& outer) const {
    // The inner offset is a point to the outer transform, so it is scaled and shifted too.
    const Point origin = outer.map(Point{dx, dy});
    return {outer.a * a + outer.c * b,
            outer.b * a + outer.d * b,
            outer.a * c + outer.c * d,
            outer.b * c + outer.d * d,
            origin.x,
            origin.y};
}

std::optional<Transform> Transform::inverted() const {
    const double area = a * d - b * c;
    // A transform that flattens the plane has no inverse. Doubling and then adding 10 to x inverts
    // to halving and subtracting 5.
    if (area == 0) return std::nullopt;
    return Transform{d / area,
                     -b / area,
                     -c / area,
                     a / area,
                     (c * dy - d * dx) / area,
                     (b * dx - a * dy) / area};
}

}  // namespace vovo
