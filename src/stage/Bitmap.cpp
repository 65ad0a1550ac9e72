#include "stage/Bitmap.h"

#include "stage/Canvas.h"

namespace vovo {

bool Bitmap::opaque() const {
    return !look.picture.empty() && !look.picture.image().hasAlphaChannel();
}

void Bitmap::prepare(Preparation& preparation) const {
    const QImage& image = look.picture.image();
    const Rect box = localBounds();
    const PixelSize size = preparation.pixelsOf(box);
    // Shrunk to less than half, each pixel averages several: made whole. Otherwise each takes
    // from four at most, and a large one is made in bands, on several threads.
    const bool averaged = size.width * 2 < image.width() || size.height * 2 < image.height();
    preparation.needPicture(
        image.cacheKey(), box, lastSize, [&image, averaged]() -> Pictures::Work {
            if (averaged) {
                return [image](PixelSize size) {
                    return Picture(image.scaled(size.width, size.height, Qt::IgnoreAspectRatio,
                                                Qt::SmoothTransformation));
                };
            }
            return [image](QImage& rows, PixelSize size, int top) {
                QPainter painter(&rows);
                painter.setRenderHint(QPainter::SmoothPixmapTransform);
                painter.setCompositionMode(QPainter::CompositionMode_Source);
                painter.drawImage(QRectF(0, -top, size.width, size.height), image);
            };
        });
}

void Bitmap::paint(Canvas& canvas) const {
    canvas.drawPicture(look.picture.image().cacheKey(), localBounds());
}

}  // namespace vovo
