// Decoded pictures.
#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "platform/Geometry.h"
#include "platform/Result.h"

class QImage;

namespace vovo {

/// Pixels that never change; copies share them.
class Picture {
public:
    Picture();
    explicit Picture(QImage image);

    /// A JPEG or PNG file. One of an absurd size is refused before it is unpacked.
    static Result<Picture> decode(std::string_view bytes);
    Result<> savePng(const std::filesystem::path& file) const;

    bool empty() const { return size() == PixelSize{}; }
    PixelSize size() const;
    /// As 0xRRGGBB.
    unsigned rgbAt(int x, int y) const;
    const QImage& image() const { return *pixels; }
    /// Whether this is the last copy, whose going frees the pixels.
    bool lastCopy() const { return pixels.use_count() == 1; }

private:
    std::shared_ptr<const QImage> pixels;
};

}  // namespace vovo
