// A vector drawing, in one colour scheme.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/Picture.h"
#include "stage/Color.h"

class QImage;
class QSvgRenderer;

namespace vovo {

/// It is parsed in full when it is first drawn, unless `prepare` has parsed it already.
class Svg {
public:
    /// `color` stands for "currentColor".
    static Result<std::shared_ptr<const Svg>> read(std::string_view source,
                                                   std::optional<Color> color);
    ~Svg();

    const Rect& viewBox() const { return box; }
    /// The same for drawings that look the same.
    std::uint64_t identity() const { return hash; }
    /// The rows from `top` on of a picture of that size, into `rows`, on any thread: several
    /// threads may each paint a band of one picture at once.
    void paintRows(QImage& rows, PixelSize size, int top) const;
    /// Parses it for the first painting to come, on any thread.
    void prepare() const;

private:
    Svg(Bytes source, Rect box);

    Bytes source;
    Rect box;
    std::uint64_t hash;
    /// Parsed for each thread that paints at the same time, and kept for the next.
    mutable std::mutex guard;
    mutable std::vector<std::unique_ptr<QSvgRenderer>> idle;
};

}  // namespace vovo
