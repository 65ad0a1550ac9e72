/*
 * Paints a scene from back to front: the backdrop, its scenery, then the figures in their order,
 * so that later ones cover earlier ones. paintFigure() turns a Moment into painter transforms with
 * the figure's feet at the origin, and then draws either one sprite or, through paintMascot(), the
 * parts of an actor. Images come from the sprite cache at the painter's current zoom, read from
 * its horizontal scale, so the painter handed in should be scaled but not turned.
 */
#include "sample/picture/ScenePainter.h"

#include <QPainterPath>
#include <cmath>

#include "sample/picture/Canvas.h"

namespace vovo::sample {
namespace {

// The backdrops are drawn for the whole stage. Raised by this, their ground clears the captions.
constexpr double backdropRise = 135;

// The mascot's parts share one drawing of 320 x 320, in which it stands at (160, 304).
constexpr double mascotSide = 320;
constexpr QPointF mascotFeet(160, 304);
constexpr QRectF bodyBox(50, 26, 220, 254);
constexpr QRectF eyesBox(96, 116, 128, 60);
constexpr QRectF mouthBox(120, 170, 80, 56);
constexpr QRectF leftFootBox(87, 258, 64, 46);
constexpr QRectF rightFootBox(169, 258, 64, 46);
// Relative to the shoulder, which is the origin while an arm is drawn. It hangs straight down.
constexpr QRectF armBox(-16, -16, 32, 108);
constexpr QPointF leftShoulder(80, 176);
constexpr QPointF rightShoulder(240, 176);

int pixels(double length) {
    return static_cast<int>(std::lround(length));
}

// Must run before the lift is applied, so that the shadow stays on the ground. It narrows as the
// figure rises: at size 100 and lift 0.22 the radius falls from 33 to 22.
void paintShadow(QPainter& painter, const Moment& moment) {
    const bool standsOnGround = std::abs(moment.place.y() - groundLine) < 12;
    if (!standsOnGround) return;
    const double radius = moment.size * (0.33 - moment.pose.lift / 2);
    painter.setBrush(QColor(ink.red(), ink.green(), ink.blue(), 30));
    painter.drawEllipse(QPointF(0, -2), radius, radius * 0.14);
}

void paintWorry(QPainter& painter, const Moment& moment) {
    const bool sad = moment.pose.mood == Mood::sad;
    QPainterPath lines;
    lines.moveTo(104, sad ? 116 : 108);
    lines.quadTo({120, sad ? 113.0 : 100.0}, {134, 104});
    lines.moveTo(186, sad ? 104 : 100);
    lines.quadTo({202, sad ? 113.0 : 96.0}, {216, sad ? 116.0 : 106.0});
    // A speaking figure gets its mouth from paintMascot() instead.
    if (moment.voice == 0) {
        lines.moveTo(143, 203);
        lines.quadTo({160, sad ? 186.0 : 195.0}, {177, sad ? 203.0 : 198.0});
    }
    painter.strokePath(lines, QPen(ink, 6.5, Qt::SolidLine, Qt::RoundCap));
}

}  // namespace

void ScenePainter::paintBackdrop(QPainter& painter, const Backdrop& backdrop, double beat) const {
    const double zoom = painter.transform().m11();
    const QImage drawing = cache.whole(backdrop.drawing, pixels(sceneWidth * zoom));
    const QRectF place(0, -backdropRise, sceneWidth, drawing.height() / zoom);
    painter.drawImage(place, drawing);
    // Its last row goes on to the bottom of the scene.
    painter.save();
    // Smoothed edges would be partly transparent and could show as a seam. The strip also starts
    // one unit above the drawing's end, so that the two overlap.
    painter.setRenderHints(QPainter::SmoothPixmapTransform | QPainter::Antialiasing, false);
    painter.drawImage(QRectF(0, place.bottom() - 1, sceneWidth, sceneHeight - place.bottom() + 1),
                      drawing, QRectF(0, drawing.height() - 1, drawing.width(), 1));
    painter.restore();
    for (const Figure& thing : backdrop.scenery) {
        paintFigure(painter, thing, {{thing.x, thing.y}, thing.size, poseAt(thing.does, beat)});
    }
}

void ScenePainter::paintFigure(QPainter& painter, const Figure& figure,
                               const Moment& moment) const {
    // Nothing visible is left of a figure that has shrunk this far.
    if (moment.size < 1) return;
    const double zoom = painter.transform().m11();
    const Pose& pose = moment.pose;
    const double facing = figure.flipped ? -1 : 1;
    painter.save();
    // The transforms below apply in this order: place and shift, lift, tilt, then mirroring and
    // squash. Turning and squashing thus happen about the feet. `facing` also reverses shift and
    // tilt, so a flipped figure moves as a true mirror image.
    painter.translate(moment.place + QPointF(facing * pose.shift * moment.size, 0));
    paintShadow(painter, moment);
    painter.translate(0, -pose.lift * moment.size);
    painter.rotate(facing * pose.tilt);
    painter.scale(facing * (1 + pose.squash), 1 - pose.squash);
    if (figure.isActor()) {
        painter.scale(moment.size / mascotSide, moment.size / mascotSide);
        painter.translate(-mascotFeet);
        // The resolution follows the figure's full size, not its momentary one. While it grows or
        // shrinks, the same cached images are scaled instead of new ones being made for each
        // frame.
        paintMascot(painter, figure, moment, zoom * figure.size / mascotSide);
    } else {
        const QImage sprite = cache.fitted(figure.picture, pixels(figure.size * zoom));
        // From pixels back to scene units: at zoom 1.5 a figure of size 200 has a sprite of about
        // 300 pixels, which is drawn about 200 long, or 100 when the moment's size is 100.
        const QSizeF size = QSizeF(sprite.size()) * (moment.size / figure.size / zoom);
        painter.drawImage(QRectF({-size.width() / 2, -size.height()}, size), sprite);
    }
    painter.restore();
}

void ScenePainter::paintScene(QPainter& painter, const Scene& scene) const {
    // Early in the beat, so that a jump has left the ground without leaving the picture.
    constexpr double beat = 0.3;
    paintBackdrop(painter, scene.backdrop);
    for (const Figure& figure : scene.figures) {
        // Things stand still here, and only actors strike their pose. A cheering one is about 0.1
        // of its size off the ground.
        const Pose pose = figure.isActor() ? poseAt(figure.does, beat) : Pose{};
        paintFigure(painter, figure, {{figure.x, figure.y}, figure.size, pose});
    }
}

void ScenePainter::paintMascot(QPainter& painter, const Figure& actor, const Moment& moment,
                               double zoom) const {
    const Pose& pose = moment.pose;
    const auto paint = [&](const char* part, const QRectF& box) {
        painter.drawImage(box, cache.whole(parts / part, pixels(box.width() * zoom), actor.color));
    };
    // A positive angle turns a hanging arm towards the left of the picture, which is outwards for
    // the left arm. The right one therefore gets its angle negated.
    const auto paintArm = [&](QPointF shoulder, double angle) {
        painter.save();
        painter.translate(shoulder);
        painter.rotate(angle);
        paint("arm.svg", armBox);
        painter.restore();
    };
    // Feet and arms come before the body, which covers where they join it. A foot at 0.1 is raised
    // by 0.1 * 320 / 2 = 16 units of the drawing.
    paint("foot.svg", leftFootBox.translated(0, -pose.leftFoot * mascotSide / 2));
    paint("foot.svg", rightFootBox.translated(0, -pose.rightFoot * mascotSide / 2));
    paintArm(leftShoulder, pose.leftArm);
    paintArm(rightShoulder, -pose.rightArm);
    paint("body.svg", bodyBox);

    const bool happy = pose.mood == Mood::happy;
    const bool worried = pose.mood == Mood::sad || pose.mood == Mood::puzzled;
    // Happy eyes win over a blink.
    paint(happy ? "eyes-happy.svg" : moment.blinks ? "eyes-shut.svg" : "eyes-open.svg", eyesBox);
    if (worried) paintWorry(painter, moment);
    // A voice decides the mouth whatever the mood. In silence a worried face already has its mouth
    // from paintWorry(), and an actor who speaks keeps it closed even when happy.
    if (moment.voice > 0) {
        paint(moment.voice > 0.6 ? "mouth-round.svg" : "mouth-smile.svg", mouthBox);
    } else if (actor.speaks && !worried) {
        paint("mouth-closed.svg", mouthBox);
    } else if (!worried) {
        paint(happy ? "mouth-laugh.svg" : "mouth-smile.svg", mouthBox);
    }
}

}  // namespace vovo::sample
