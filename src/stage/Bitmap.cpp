#include "stage/Bitmap.h"

#include "stage/Canvas.h"

namespace vovo {

bool Bitmap::opaque() const {
    return !look.picture.empty() && !look.picture.image().hasAlphaChannel();
}

void Bitmap::paint(Canvas& canvas) const {
    const QImage& image = look.picture.image();
    canvas.drawCached(image.cacheKey(), localBounds(), lastSize, [&image](PixelSize size) {
        return Picture(
            image.scaled(size.width, size.height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    });
}

}  // namespace vovo
