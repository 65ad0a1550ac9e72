#include "platform/Picture.h"

#include <fmt/core.h>

#include <QBuffer>
#include <QImageReader>

#include "platform/Files.h"

namespace vovo {
namespace {

constexpr int longestSide = 8192;
constexpr int mostPixels = 32 << 20;

}  // namespace

Picture::Picture() : Picture(QImage()) {}

Picture::Picture(QImage image) : pixels(std::make_shared<QImage>(std::move(image))) {}

Result<Picture> Picture::decode(std::string_view bytes) {
    QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    QImageReader reader(&buffer, bytes.starts_with("\x89PNG") ? "png" : "jpeg");
    reader.setAutoDetectImageFormat(false);
    const QSize size = reader.size();
    if (size.isEmpty()) return Failure{"not a JPEG or PNG picture"};
    if (std::max(size.width(), size.height()) > longestSide ||
        size.width() * size.height() > mostPixels) {
        return Failure{
            fmt::format("a picture of {} x {} is too large", size.width(), size.height())};
    }
    QImage image = reader.read();
    if (image.isNull()) return Failure{"the picture is damaged"};
    // The two formats that the painter draws fastest.
    image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                            : QImage::Format_RGB32);
    return Picture(std::move(image));
}

Result<> Picture::savePng(const std::filesystem::path& file) const {
    QBuffer buffer;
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
