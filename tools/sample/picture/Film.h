// The moving picture of a script: its scenes, played to a recording.
//
// A figure that is in two scenes running moves from its place in the one to its place in the
// other. Any other pops up or shrinks away.
#pragma once

#include "sample/picture/ScenePainter.h"
#include "sample/recording/Recording.h"
#include "sample/source/Course.h"

namespace vovo::sample {

class Film {
public:
    Film(const ScenePainter& painter, Script script, Recording recording);

    void paint(QPainter& canvas, int frame) const;
    // The line's scene when all of it has come in.
    QImage still(std::size_t line) const;
    // The first frame after a fade from one backdrop to another, where a video is best coded
    // afresh: what the fade left behind would otherwise linger in its flat skies.
    bool settlesNewBackdrop(int frame) const;

    const Script script;
    const Recording recording;

private:
    int startOf(std::size_t line) const;
    bool changesBackdrop(std::size_t line) const;
    double travelled(std::size_t line, int frame) const;
    Moment settled(const Figure& figure, std::size_t line, int frame) const;
    // The figure of the scene before that this one goes on from.
    const Figure* earlierSelf(const Figure& figure, std::size_t line) const;
    void paintLeaving(QPainter& canvas, std::size_t line, int frame) const;
    void paintFigure(QPainter& canvas, const Figure& figure, std::size_t line, int frame) const;

    const ScenePainter& painter;
};

// The script's lines as a dance: the troupe in front, and the things of each line above it.
Script danced(Script script, const Scene& troupe);

}  // namespace vovo::sample
