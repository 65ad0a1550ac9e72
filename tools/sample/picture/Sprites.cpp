/*
 * Rasterises SVG files and keeps the results in two maps, one for whole drawings and one for those
 * cropped to their ink. Both lookups go through cached(), which holds the shared mutex while it
 * touches a map but not while it draws. Reading and drawing errors leave as exceptions, and
 * nothing is stored for them.
 */
#include "sample/picture/Sprites.h"

#include <QPainter>
#include <QSvgRenderer>
#include <stdexcept>

#include "sample/source/Element.h"

namespace vovo::sample {
namespace {

// Of the whole drawing at `width`, the `part` or all.
QImage rasterise(const std::filesystem::path& file, double width, const std::string& color,
                 QRectF part = {}) {
    auto svg = QByteArray::fromStdString(readFile(file));
    QSvgRenderer renderer(svg.replace("currentColor", color.empty() ? "#FF6F61" : color.c_str()));
    if (!renderer.isValid()) throw std::runtime_error(file.string() + ": not an SVG drawing");
    // The height follows from the view box: one of 320 x 160 at width 80 gives 80 x 40.
    const QSizeF size = renderer.viewBoxF().size() * (width / renderer.viewBoxF().width());
    if (part.isNull()) part.setSize(size);
    QImage image(part.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // Shifts the drawing so that the corner of `part` falls on the image's own, and the rest is
    // cut off.
    renderer.render(&painter, QRectF(-part.topLeft(), size));
    painter.end();
    return image;
}

QRectF inkedPart(const QImage& image) {
    QRect inked;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(row[x]) > 0 && !inked.contains(x, y)) inked |= QRect(x, y, 1, 1);
        }
    }
    return inked;
}

QImage rasteriseFitted(const std::filesystem::path& file, int side) {
    constexpr double probe = 192;
    // A first, small drawing finds where the ink is. If it is 96 x 48 there and `side` is 300, the
    // scale is 3.125, and the second drawing gives 300 x 150 plus the rim: 302 x 152.
    const QRectF inked = inkedPart(rasterise(file, probe, {}));
    if (inked.isEmpty()) throw std::runtime_error(file.string() + ": the drawing is empty");
    const double scale = side / std::max(inked.width(), inked.height());
    // A clear rim keeps the edge smooth when the image is turned.
    const QRectF part(inked.topLeft() * scale, inked.size() * scale);
    return rasterise(file, probe * scale, {}, part.adjusted(-1, -1, 1, 1));
}

// Two threads may miss the same key and both draw it. emplace() then keeps the first image, and
// both callers get that one.
template <class Cache, class Make>
QImage cached(std::mutex& turn, Cache& cache, const typename Cache::key_type& key, Make make) {
    std::unique_lock lock(turn);
    if (const auto found = cache.find(key); found != cache.end()) return found->second;
    lock.unlock();
    const QImage image = make();
    lock.lock();
    return cache.emplace(key, image).first->second;
}

}  // namespace

QImage Sprites::whole(const std::filesystem::path& file, int width, const std::string& color) {
    return cached(turn, wholes, {file, width, color},
                  [&] { return rasterise(file, width, color); });
}

QImage Sprites::fitted(const std::filesystem::path& file, int side) {
    return cached(turn, fitteds, {file, side, {}}, [&] { return rasteriseFitted(file, side); });
}

}  // namespace vovo::sample
