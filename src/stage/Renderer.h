// Draws the stage on a screen of any size, and knows which parts of it have changed.
#pragma once

#include <memory>
#include <vector>

#include "platform/Picture.h"

class QPainter;
class QRect;
class QRegion;

namespace vovo {

class Node;
class Stage;

class Renderer {
public:
    explicit Renderer(Stage& stage);
    ~Renderer();

    /// Takes in the stage as it is now, and tells what differs from the last time.
    QRegion update(PixelSize screen);
    /// Must follow `update` before the stage runs again.
    void paint(QPainter& painter, const QRegion& region);
    /// From the screen's pixels to the stage's coordinates.
    Point toStage(Point onScreen) const;

    /// Brings a picture of its own up to date as a window would be, and tells how many pixels that
    /// took.
    long drawChanges(PixelSize screen);
    Picture snapshot(PixelSize screen = {1280, 800});

private:
    struct Item;
    struct State;

    void collect(Node& node, const Item& outer);
    /// The items with the regions that they are needed in, from the top down, within one band.
    void paint(QPainter& painter, const std::vector<std::pair<const Item*, QRegion>>& needed,
               const QRect& band);
    void paint(QPainter& painter, const Item& item) const;

    Stage& stage;
    std::unique_ptr<State> state;
};

}  // namespace vovo
