// Drawings, as they lie in a movie: any text, read as an SVG drawing in a colour and painted small.
#include <QImage>

#include "stage/Svg.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto drawing = vovo::Svg::read(text, vovo::Color{0x3366CC});
    if (!drawing) return 0;
    constexpr vovo::PixelSize picture{24, 16};
    QImage rows(picture.width, picture.height / 2, QImage::Format_ARGB32_Premultiplied);
    (*drawing)->paintRows(rows, picture, picture.height / 2);
    return 0;
}
