// Paints backdrops, things and the mascot in the coordinates of a scene. Any thread may call it.
#pragma once

#include <QPainter>

#include "sample/picture/Pose.h"
#include "sample/picture/Sprites.h"
#include "sample/source/Scene.h"

namespace vovo::sample {

// A figure as it is at one moment.
struct Moment {
    QPointF place;
    double size = 0;
    Pose pose;
    // From 0, silent, to 1, the mouth wide open.
    double voice = 0;
    bool blinks = false;
};

class ScenePainter {
public:
    explicit ScenePainter(std::filesystem::path mascotParts) : parts(std::move(mascotParts)) {}

    void paintBackdrop(QPainter& painter, const Backdrop& backdrop, double beat = 0) const;
    void paintFigure(QPainter& painter, const Figure& figure, const Moment& moment) const;
    // The scene as a still picture.
    void paintScene(QPainter& painter, const Scene& scene) const;

    Sprites& sprites() const { return cache; }

private:
    void paintMascot(QPainter& painter, const Figure& actor, const Moment& moment,
                     double zoom) const;

    std::filesystem::path parts;
    mutable Sprites cache;
};

}  // namespace vovo::sample
