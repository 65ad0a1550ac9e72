/*
 * Shows an SVG as a picture that is asked for ahead of painting and then drawn by the SVG's
 * identity and the node's bounds.
 */
#include "stage/Drawing.h"

#include "stage/Canvas.h"
#include "stage/Svg.h"

namespace vovo {

void Drawing::prepare(Preparation& preparation) const {
    preparation.needPicture(look.svg->identity(), localBounds(), lastSize, [this] {
        // Shares the Svg itself, so the painter does not depend on this node.
        return [svg = look.svg](QImage& rows, PixelSize size, int top) {
            svg->paintRows(rows, size, top);
        };
    });
}

void Drawing::paint(Canvas& canvas) const {
    canvas.drawPicture(look.svg->identity(), localBounds());
}

}  // namespace vovo
