// A vector drawing, in one colour scheme.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>

#include "platform/Picture.h"
#include "stage/Color.h"

class QSvgRenderer;

namespace vovo {

/// It is only parsed in full when it is first drawn, since most are not in any one run.
class Svg {
public:
    /// `color` stands for "currentColor".
    static Result<std::shared_ptr<const Svg>> read(std::string_view source,
                                                   std::optional<Color> color);
    ~Svg();

    const Rect& viewBox() const { return box; }
    /// The same for drawings that look the same.
    std::uint64_t identity() const { return hash; }
    /// On any thread.
    Picture rasterize(PixelSize size) const;

private:
    Svg(Bytes source, Rect box);

    Bytes source;
    Rect box;
    std::uint64_t hash;
    mutable std::mutex rendering;
    mutable std::unique_ptr<QSvgRenderer> renderer;
};

}  // namespace vovo
