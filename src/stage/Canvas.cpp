/*
 * Puts ready pictures on the screen and helps to make them. `drawPicture` looks up what a
 * `Preparation` had made for the same identity and box, and `draw` copies or scales it.
 * `paintRows` renders one band of a picture.
 */
#include "stage/Canvas.h"

#include <cmath>

namespace vovo {

void Canvas::draw(const Picture& picture, const Rect& box, bool smooth) {
    const Rect onScreen = toScreen.map(box);
    const auto [width, height] = picture.size();
    // Sizes are rounded to whole pixels, and a video's up to even ones.
    constexpr double nearEnough = 2;
    // Copying cannot turn or skew, hence `upright`. A box 100.4 pixels wide takes a picture of 101
    // unscaled.
    if (toScreen.upright() && std::abs(onScreen.width - width) < nearEnough &&
        std::abs(onScreen.height - height) < nearEnough) {
        const QTransform own = painter.transform();
        // Takes `toScreen` out of the painter's transform but keeps what follows it, so that
        // rounded positions fall on whole pixels.
        painter.setTransform(toQt(toScreen).inverted() * own);
        painter.drawImage(QPointF(std::round(onScreen.x), std::round(onScreen.y)), picture.image());
        painter.setTransform(own);
    } else {
        painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
        painter.drawImage(toQt(box), picture.image());
    }
}

void Canvas::drawPicture(std::uint64_t identity, const Rect& box) {
    if (box.width <= 0 || box.height <= 0) return;
    if (const Picture* picture = pictures.find(identity, toScreen, box)) draw(*picture, box, true);
}

QPainterPath outlineOf(const ShapeLook& shape) {
    // A box of 40 by 10 limits a radius of 8 to 5.
    const double radius = std::min({shape.radius, shape.box.width / 2, shape.box.height / 2});
    QPainterPath path;
    path.addRoundedRect(toQt(shape.box), radius, radius);
    return path;
}

void paintRows(QImage& rows, PixelSize size, int top, const Rect& box,
               const std::function<void(QPainter&)>& draw) {
    QPainter painter(&rows);
    painter.setRenderHint(QPainter::Antialiasing);
    // The last call applies first: a point is moved to the box's origin, scaled to pixels, then
    // shifted up by `top`.
    painter.translate(0, -top);
    painter.scale(size.width / box.width, size.height / box.height);
    painter.translate(-box.x, -box.y);
    draw(painter);
}

}  // namespace vovo
