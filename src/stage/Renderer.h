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
    /// Items with the regions that they are needed in, from the top down.
    using Needed = std::vector<std::pair<const Item*, QRegion>>;

    void collect(Node& node, const Item& outer);
    /// The items that show in `uncovered`, each with what the opaque ones above it leave of it;
    /// what none of them hides is left in `uncovered`.
    Needed neededIn(QRegion& uncovered) const;
    /// Has the pictures of each found or made, from the bottom up.
    void prepare(const Needed& needed);
    /// The rows of each band of the screen that `region` reaches.
    std::vector<QRect> bandsOf(const QRegion& region) const;
    void paintBands(QPainter& painter, const Needed& needed, const std::vector<QRect>& bands) const;
    void paintBand(QPainter& painter, const Needed& needed, const QRect& band) const;
    void paintItem(QPainter& painter, const Item& item) const;
    /// What the stage foresees, for a later frame.
    void prepareForeseen();

    Stage& stage;
    std::unique_ptr<State> state;
};

}  // namespace vovo
