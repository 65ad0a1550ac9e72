#include "stage/Bitmap.h"

#include "stage/Canvas.h"

namespace vovo {

bool Bitmap::opaque() const {
    return !look.picture.empty() && !look.picture.image().hasAlphaChannel();
}

void Bitmap::prepare(Preparation& preparation) const {
    const QImage& image = look.picture.image();
    preparation.needPicture(image.cacheKey(), localBounds(), lastSize, [&image] {
        return [image](PixelSize size) {
            return Picture(image.scaled(size.width, size.height, Qt::IgnoreAspectRatio,
                                        Qt::SmoothTransformation));
        };
    });
}

void Bitmap::paint(Canvas& canvas) const {
    canvas.drawPicture(look.picture.image().cacheKey(), localBounds());
}

}  // namespace vovo
