/*
 * Turns SVG text into a drawing whose size is known at once, and paints bands of it on several
 * threads. `read` takes the box and fills in the colour, while the parse for painting waits for
 * `prepare` or `paintRows`. Parsed renderers rest in `idle` under a mutex, and a painting thread
 * takes one out for itself until it is done.
 */
#include "stage/Svg.h"

#include <fmt/core.h>

#include <QPainter>
#include <QSvgRenderer>
#include <sstream>

#include "platform/Text.h"
#include "platform/Xml.h"

namespace vovo {

// `hash` reads `this->source`, because the parameter has been moved from by then.
Svg::Svg(Bytes source, Rect box)
    : source(std::move(source)), box(box), hash(std::hash<Bytes>{}(this->source)) {}

Svg::~Svg() = default;

Result<std::shared_ptr<const Svg>> Svg::read(std::string_view source, std::optional<Color> color) {
    const auto root = parseXml(source);
    if (!root) return root.failure();
    // Used when there is no viewBox: width "64px" and height "48" give "0 0 64 48".
    const std::string size =
        fmt::format("0 0 {} {}", replaced(root->attribute("width").value_or(""), "px", ""),
                    replaced(root->attribute("height").value_or(""), "px", ""));
    std::istringstream numbers(replaced(root->attribute("viewBox").value_or(size), ",", " "));
    Rect box;
    numbers >> box.x >> box.y >> box.width >> box.height;
    if (root->name != "svg" || !(box.width > 0 && box.height > 0)) {
        return Failure{"not an SVG drawing with a size"};
    }
    Bytes colored = color ? replaced(source, "currentColor", fmt::format("#{:06X}", color->rgb))
                          : Bytes(source);
    return std::shared_ptr<const Svg>(new Svg(std::move(colored), box));
}

void Svg::prepare() const {
    {
        const std::scoped_lock one(guard);
        if (!idle.empty()) return;
    }
    // Parsed outside the lock, so that painters need not wait; two threads may each add one.
    auto renderer = std::make_unique<QSvgRenderer>(QByteArray::fromStdString(source));
    const std::scoped_lock one(guard);
    idle.push_back(std::move(renderer));
}

void Svg::paintRows(QImage& rows, PixelSize size, int top) const {
    std::unique_ptr<QSvgRenderer> renderer;
    {
        const std::scoped_lock one(guard);
        if (!idle.empty()) {
            renderer = std::move(idle.back());
            idle.pop_back();
        }
    }
    if (!renderer) renderer = std::make_unique<QSvgRenderer>(QByteArray::fromStdString(source));
    {
        QPainter painter(&rows);
        // Row `top` of the picture lands on row 0 of `rows`.
        painter.translate(0, -top);
        renderer->render(&painter, QRectF(0, 0, size.width, size.height));
    }
    const std::scoped_lock one(guard);
    idle.push_back(std::move(renderer));
}

}  // namespace vovo
