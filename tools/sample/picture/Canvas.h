// An image that is being painted, and the course's colours and lettering.
#pragma once

#include <QImage>
#include <QPainter>

namespace vovo::sample {

constexpr QColor ink(0x2B, 0x33, 0x50);
constexpr QColor paper(0xFF, 0xF9, 0xEE);

// The size is in pixels, not points, so lettering comes out equally large whatever the resolution
// of the screen.
inline QFont lettering(int pixels, QFont::Weight weight = QFont::Bold) {
    QFont font("Andika");
    font.setPixelSize(pixels);
    font.setWeight(weight);
    return font;
}

class Canvas {
public:
    explicit Canvas(QSize size) : image(size, QImage::Format_RGB32), painter(&image) {
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        painter.setPen(Qt::NoPen);
    }

    QPainter& operator*() { return painter; }
    QPainter* operator->() { return &painter; }

    const QImage& picture() const { return image; }

    // Painting ends first, because copying an image that is still being painted on duplicates its
    // pixels. Nothing can be painted afterwards.
    QImage finish() {
        painter.end();
        return image;
    }

private:
    // Declared before the painter, which draws on it and must be destroyed first.
    QImage image;
    QPainter painter;
};

}  // namespace vovo::sample
