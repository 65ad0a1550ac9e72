// A line that grows by one segment a frame, and rises with the loudness of a voice.
#pragma once

#include "stage/Clip.h"
#include "stage/Lines.h"

namespace vovo {

class VoiceGraph {
public:
    /// The line stands on the lower edge of a box of `size_mc`'s size at the canvas's origin.
    VoiceGraph(Clip& canvas, const Node& size_mc, Color color);
    VoiceGraph(const VoiceGraph&) = delete;

    /// How long the line takes to cross the box. Until this is known, it does not advance.
    void setDuration(double milliseconds);

    /// Starts a new line, and asks for its height on every frame.
    void start(std::function<double()> height);
    /// Draws the last line again, at the pace at which it grew. A line that still grows goes on.
    void FredrawGraph();
    void stop();
    /// Stops, and forgets the line.
    void clear();

    double width() const { return line.width(); }

    /// A segment was added to a new line.
    Signal<> grown;

private:
    void erase();

    Lines& line;
    const double canvusHeight;
    const double canvusWidth;
    double canvusWidthMove = 0;
    std::vector<Point> reDrawPointAry;
    Handle drawing;
    Handle redrawing;
};

}  // namespace vovo
