/*
 * Draws a voice as a line, one point a frame, and keeps the points so that the same line can be
 * replayed. `drawing` and `redrawing` hold the two frame callbacks, and `stop` ends both.
 */
#include "steps/speaking/VoiceGraph.h"

#include "stage/Stage.h"

namespace vovo {
namespace {

constexpr double penWidth = 2;
constexpr double penStartX = 5;
constexpr double sideMargins = 20;

}  // namespace

VoiceGraph::VoiceGraph(Clip& canvas, const Node& size_mc, Color color)
    : line(canvas.add(std::make_unique<Lines>(canvas.stage(), color, penWidth))),
      canvusHeight(size_mc.height()),
      canvusWidth(size_mc.width() - sideMargins) {
    clear();
}

void VoiceGraph::setDuration(double milliseconds) {
    // With 180 units to cross in 60 frames, each frame advances 3. The minimum of one frame avoids
    // division by zero for an empty sound.
    canvusWidthMove = canvusWidth / std::max(1.0, milliseconds / 1000 * standardFrameRate);
}

void VoiceGraph::start(std::function<double()> height) {
    clear();
    drawing = line.onEnterFrame([this, height = std::move(height)] {
        // Y grows downwards, so a louder voice gives a smaller y.
        const Point pen{reDrawPointAry.back().x + canvusWidthMove, canvusHeight - height()};
        reDrawPointAry.push_back(pen);
        line.lineTo(pen);
        grown();
    });
}

void VoiceGraph::FredrawGraph() {
    if (drawing) return;
    erase();
    // Point 0 is already set by `erase`, so drawing starts at 1.
    redrawing = line.onEnterFrame([this, next = std::size_t{1}]() mutable {
        if (next < reDrawPointAry.size()) line.lineTo(reDrawPointAry[next++]);
    });
}

void VoiceGraph::stop() {
    drawing.cancel();
    redrawing.cancel();
}

void VoiceGraph::clear() {
    stop();
    reDrawPointAry = {{penStartX, canvusHeight}};
    erase();
}

void VoiceGraph::erase() {
    line.clear();
    line.moveTo(reDrawPointAry.front());
}

}  // namespace vovo
