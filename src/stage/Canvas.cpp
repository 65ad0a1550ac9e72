#include "stage/Canvas.h"

#include <cmath>

namespace vovo {
namespace {

constexpr double longestSide = 4096;

int toPixels(double length) {
    return static_cast<int>(std::lround(std::clamp(length, 1.0, longestSide)));
}

/// The next size up in a row that grows by the square root of two.
PixelSize roundedUp(PixelSize size, const Rect& box) {
    const double scale = std::max(size.width / box.width, size.height / box.height);
    const double step = std::exp2(std::ceil(std::log2(scale) * 2 - 0.05) / 2);
    return {toPixels(box.width * step), toPixels(box.height * step)};
}

}  // namespace

PixelSize Canvas::pixelsOf(const Rect& box) const {
    return {toPixels(box.width * std::hypot(toScreen.a, toScreen.b)),
            toPixels(box.height * std::hypot(toScreen.c, toScreen.d))};
}

void Canvas::draw(const Picture& picture, const Rect& box, bool smooth) {
    const Rect onScreen = toScreen.map(box);
    const auto [width, height] = picture.size();
    // Sizes are rounded to whole pixels, and a video's up to even ones.
    constexpr double nearEnough = 2;
    if (toScreen.upright() && std::abs(onScreen.width - width) < nearEnough &&
        std::abs(onScreen.height - height) < nearEnough) {
        const QTransform own = painter.transform();
        painter.setTransform(toQt(toScreen).inverted() * own);
        painter.drawImage(QPointF(std::round(onScreen.x), std::round(onScreen.y)), picture.image());
        painter.setTransform(own);
    } else {
        painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
        painter.drawImage(toQt(box), picture.image());
    }
}

void Canvas::drawCached(std::uint64_t identity, const Rect& box, PixelSize& lastSize,
                        const std::function<Picture(PixelSize)>& rasterize) {
    if (box.width <= 0 || box.height <= 0) return;
    const auto keyOf = [identity](PixelSize size) {
        return std::pair<quint64, quint64>(identity, quint64(size.width) << 32 | size.height);
    };
    PixelSize size = pixelsOf(box);
    const PixelSize before = std::exchange(lastSize, size);
    const bool settled = before == size || before == PixelSize{};
    if (!settled && !cache.contains(keyOf(size))) size = roundedUp(size, box);

    if (const Picture* kept = cache.object(keyOf(size))) return draw(*kept, box, true);
    const Picture made = rasterize(size);
    cache.insert(keyOf(size), new Picture(made), made.image().sizeInBytes());
    draw(made, box, true);
}

QPainterPath outlineOf(const ShapeLook& shape) {
    const double radius = std::min({shape.radius, shape.box.width / 2, shape.box.height / 2});
    QPainterPath path;
    path.addRoundedRect(toQt(shape.box), radius, radius);
    return path;
}

}  // namespace vovo
