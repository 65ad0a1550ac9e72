// Points, rectangles and the transforms between coordinate spaces.
#pragma once

#include <algorithm>
#include <optional>

namespace vovo {

struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
};

/// A size in whole pixels.
struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    bool operator==(const Rect&) const = default;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point center() const { return {x + width / 2, y + height / 2}; }
    bool empty() const { return width <= 0 && height <= 0; }
    bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    bool intersects(const Rect& other) const {
        return x < other.right() && other.x < right() && y < other.bottom() && other.y < bottom();
    }
    Point nearest(Point p) const {
        return {std::clamp(p.x, x, right()), std::clamp(p.y, y, bottom())};
    }
    Rect grown(double by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }
    Rect united(const Rect& other) const;
};

/// Maps (x, y) to (a x + c y + dx, b x + d y + dy).
struct Transform {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double dx = 0;
    double dy = 0;

    bool operator==(const Transform&) const = default;

    Point map(Point p) const { return {a * p.x + c * p.y + dx, b * p.x + d * p.y + dy}; }
    /// The upright rectangle around the mapped one.
    Rect map(const Rect& rect) const;
    /// First this, then `outer`.
    Transform then(const Transform& outer) const;
    std::optional<Transform> inverted() const;
    /// Neither turns nor mirrors.
    bool upright() const { return b == 0 && c == 0 && a > 0 && d > 0; }
};

}  // namespace vovo
