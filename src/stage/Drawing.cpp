#include "stage/Drawing.h"

#include "stage/Canvas.h"
#include "stage/Svg.h"

namespace vovo {

void Drawing::paint(Canvas& canvas) const {
    canvas.drawCached(look.svg->identity(), localBounds(), lastSize,
                      [this](PixelSize size) { return look.svg->rasterize(size); });
}

}  // namespace vovo
