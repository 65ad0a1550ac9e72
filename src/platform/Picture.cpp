/*
 * Turns the bytes of a PNG or JPEG file into a shared QImage, and writes one back as PNG. `decode`
 * picks a decoder by the file's first bytes; both decoders learn the size from the header and
 * check it before they unpack the pixels, then convert to a format suited to painting.
 */
#include "platform/Picture.h"

#include <fmt/core.h>

#include <png.h>

#include <QBuffer>
#include <QImageReader>
#include <QSysInfo>

#include "platform/Files.h"

namespace vovo {
namespace {

constexpr int longestSide = 8192;
constexpr int mostPixels = 32 << 20;

Result<> checkSize(int width, int height) {
    // The side test comes first, so the product is at most 8192 x 8192, which an int holds. A
    // picture of 8192 x 4096 is just at the limit and passes.
    if (std::max(width, height) > longestSide || width * height > mostPixels) {
        return Failure{fmt::format("a picture of {} x {} is too large", width, height)};
    }
    return {};
}

/// Qt's reader lets libpng write its complaints to standard error, so a damaged picture would say
/// more than its one line. This interface of libpng keeps them to itself.
Result<QImage> decodePng(std::string_view bytes) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()) == 0) {
        return Failure{"not a JPEG or PNG picture"};
    }
    const auto width = static_cast<int>(png.width);
    const auto height = static_cast<int>(png.height);
    if (auto fits = checkSize(width, height); !fits) {
        png_image_free(&png);
        return fits.failure();
    }
    // Read now, as the next statement replaces the file's own format with the one wanted for
    // output.
    const bool alpha = (png.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    // Either way round, these are the bytes of QImage's 0xAARRGGBB.
    png.format = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    QImage image(width, height, QImage::Format_ARGB32);
    if (image.isNull() ||
        png_image_finish_read(&png, nullptr, image.bits(),
                              static_cast<png_int_32>(image.bytesPerLine()), nullptr) == 0) {
        // If the image could not be allocated, the read was begun but not finished, and libpng's
        // state would leak without this.
        png_image_free(&png);
        return Failure{"the picture is damaged"};
    }
    image.convertTo(alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    return image;
}

Result<QImage> decodeJpeg(std::string_view bytes) {
    // Wraps the caller's bytes without a copy, so they must stay in place until the reader is
    // done.
    QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    QImageReader reader(&buffer, "jpeg");
    reader.setAutoDetectImageFormat(false);
    const QSize size = reader.size();
    if (size.isEmpty()) return Failure{"not a JPEG or PNG picture"};
    if (auto fits = checkSize(size.width(), size.height()); !fits) return fits.failure();
    QImage image = reader.read();
    if (image.isNull()) return Failure{"the picture is damaged"};
    // The format that the painter draws fastest.
    image.convertTo(QImage::Format_RGB32);
    return image;
}

}  // namespace

// Even an empty picture holds a QImage, a null one, so `size` can look through the pointer and
// give 0 x 0.
Picture::Picture() : Picture(QImage()) {}

Picture::Picture(QImage image) : pixels(std::make_shared<QImage>(std::move(image))) {}

Result<Picture> Picture::decode(std::string_view bytes) {
    auto image = bytes.starts_with("\x89PNG") ? decodePng(bytes) : decodeJpeg(bytes);
    if (!image) return image.failure();
    return Picture(std::move(*image));
}

Result<> Picture::savePng(const std::filesystem::path& file) const {
    QBuffer buffer;
    // Encoded in memory first, so a picture that fails here leaves the file untouched.
    if (!pixels->save(&buffer, "png")) return Failure{"the picture is empty"};
    return writeFile(file, buffer.data().toStdString());
}

PixelSize Picture::size() const {
    return {pixels->width(), pixels->height()};
}

unsigned Picture::rgbAt(int x, int y) const {
    return pixels->pixel(x, y) & 0xFFFFFFU;
}

}  // namespace vovo
