/*
 * Paints a film frame by frame, each worked out from the script, the recording's timing and the
 * frame's number alone, so a frame does not depend on those painted before it. paint() finds the
 * line that is on and layers backdrop, leaving figures, present figures, title and confetti.
 * startOf() sets when a scene takes over, and the fades, entrances and exits count from it unless
 * a figure has a cue. settled() says how a figure would look without any change of scene, and
 * earlierSelf() links figures across two scenes, which decides who moves over, who appears and who
 * leaves.
 */
#include "sample/picture/Film.h"

#include <QEasingCurve>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "sample/picture/Canvas.h"

namespace vovo::sample {
namespace {

constexpr int changeFrames = 12;
// Far enough for the longest vehicle to be out of sight.
constexpr double offStage = 1150;

// QEasingCurve holds the progress between 0 and 1, so a change that has not begun gives 0 and one
// that is over gives 1. Callers rely on this and pass negative or large frame counts freely.
double eased(QEasingCurve::Type curve, int frames, int length = changeFrames) {
    return QEasingCurve(curve).valueForProgress(1.0 * frames / length);
}

double beatAt(int frame) {
    return 1.0 * frame / framesPerBeat;
}

double loudnessAt(const Audio& voice, int frame) {
    constexpr std::size_t span = Audio::rate / framesPerSecond;
    // Held for two frames, so that a mouth does not flicker.
    const std::size_t first = static_cast<std::size_t>(frame / 2 * 2) * span;
    // Frames 6 and 7 both take the peak of the samples from the start of frame 6 to the end of
    // frame 7. After the voice has ended the loop does not run, and the peak stays 0.
    float peak = 0;
    for (std::size_t i = first; i < std::min(first + 2 * span, voice.samples.size()); ++i) {
        peak = std::max(peak, std::abs(voice.samples[i]));
    }
    // Below 0.15 the mouth stays shut. A peak of 0.8 gives 1, and a full peak of 1 gives 1.25.
    return peak < 0.15F ? 0 : peak / 0.8;
}

// Place, size and motion do not count, so a figure that has moved or grown is still the same one.
bool alike(const Figure& one, const Figure& other) {
    return one.picture == other.picture && one.color == other.color;
}

void paintTitle(QPainter& canvas, const std::string& title, int frame) {
    // At frame 0 the title is already four frames into its entrance. The second term stays 0 until
    // twelve frames before titleFrames, then rises to 1, which brings the scale back to 0; InBack
    // first dips below 0, so the title swells a little before it shrinks.
    const double scale = eased(QEasingCurve::OutBack, frame + 4) -
                         eased(QEasingCurve::InBack, frame - titleFrames + changeFrames);
    if (scale < 0.01) return;
    const QString text = QString::fromStdString(title);
    const QFont font = lettering(64);
    const double width = QFontMetricsF(font).horizontalAdvance(text) + 110;
    const QRectF box(-width / 2, -56, width, 112);
    canvas.save();
    canvas.translate(sceneWidth / 2.0, 150);
    canvas.scale(scale, scale);
    canvas.setBrush(QColor(0xFF, 0xC8, 0x3D));
    canvas.drawRoundedRect(box.translated(0, 10), 56, 56);
    canvas.setBrush(paper);
    canvas.drawRoundedRect(box, 56, 56);
    // As outlines: glyphs cached by a painter on another thread would differ from run to run.
    const QFontMetricsF metrics(font);
    // Text is placed by its baseline. Half of ascent less descent below the middle centres the
    // line's height in the box.
    QPainterPath outline;
    outline.addText(-metrics.horizontalAdvance(text) / 2,
                    (metrics.ascent() - metrics.descent()) / 2, font, text);
    canvas.setPen(Qt::NoPen);
    canvas.fillPath(outline, ink);
    canvas.restore();
}

// All numbers come from the piece's index and the frame, none from chance, so each run paints the
// same confetti. Piece 1 starts at a height of -73 and falls 10 a frame, so after 8 frames it is
// at 7. Until `frame` is above 0 nothing is painted.
void paintConfetti(QPainter& canvas, int frame) {
    constexpr QRgb colors[] = {0xFF6F61, 0xFFC83D, 0x3D9BE9, 0x9B7BE8, 0xFFFFFF};
    for (int i = 0; i < 70 && frame > 0; ++i) {
        canvas.save();
        canvas.translate(i * 337 % sceneWidth + 24 * std::sin(frame / 7.0 + i),
                         frame * (8 + i * 7 % 5) - 20 - i * 53 % 260);
        canvas.rotate(i * 40 + frame * (i % 2 == 0 ? 7 : -9));
        canvas.setBrush(QColor(colors[i % std::ssize(colors)]));
        canvas.drawRoundedRect(QRectF(-11, -6, 22, 12), 4, 4);
        canvas.restore();
    }
}

}  // namespace

// The script and the recording are the film's own, but the painter is only referred to and must
// outlive it.
Film::Film(const ScenePainter& painter, Script script, Recording recording)
    : script(std::move(script)), recording(std::move(recording)), painter(painter) {}

void Film::paint(QPainter& canvas, int frame) const {
    // Searched from the end, so a line stays on until the next one's start. The script needs at
    // least one line.
    std::size_t line = script.lines.size() - 1;
    while (line > 0 && frame < startOf(line)) --line;
    const Scene& scene = script.lines[line].scene;
    const int age = frame - startOf(line);

    painter.paintBackdrop(canvas, scene.backdrop, beatAt(frame));
    if (line > 0 && age < changeFrames) {
        const Backdrop& before = script.lines[line - 1].scene.backdrop;
        if (changesBackdrop(line)) {
            // The old backdrop is painted on its own canvas and faded as one picture over the new
            // one. Faded shape by shape, its overlapping parts would show through each other.
            Canvas fading({sceneWidth, sceneHeight});
            painter.paintBackdrop(*fading, before, beatAt(frame));
            canvas.setOpacity(1 - eased(QEasingCurve::InOutQuad, age));
            canvas.drawImage(0, 0, fading.finish());
            canvas.setOpacity(1);
        }
        // Before the new scene's figures, so that those who leave are behind those who come.
        paintLeaving(canvas, line, frame);
    }
    for (const Figure& figure : scene.figures) paintFigure(canvas, figure, line, frame);
    if (frame < titleFrames) paintTitle(canvas, script.title, frame);
    paintConfetti(canvas, frame - recording.timing.lines.back().last);
}

QImage Film::still(std::size_t line) const {
    Canvas canvas({sceneWidth, sceneHeight});
    paint(*canvas, recording.timing.lines.at(line).last - 6);
    return canvas.finish();
}

// Scenery is compared in order by picture and colour only, so scenery that merely moves or changes
// size causes no fade.
bool Film::changesBackdrop(std::size_t line) const {
    if (line == 0) return false;
    const Backdrop& before = script.lines[line - 1].scene.backdrop;
    const Backdrop& after = script.lines[line].scene.backdrop;
    return before.drawing != after.drawing ||
           !std::ranges::equal(before.scenery, after.scenery, alike);
}

// True for a single frame, the first after the fade. A line whose first frame is 100 starts its
// change at 88, fades until 99, and gives true at 100.
bool Film::settlesNewBackdrop(int frame) const {
    for (std::size_t line = 1; line < script.lines.size(); ++line) {
        if (frame == startOf(line) + changeFrames && changesBackdrop(line)) return true;
    }
    return false;
}

// The scene changes in the breath before its line, so that a replayed line never shows the change.
int Film::startOf(std::size_t line) const {
    // The first line starts before the film does, so at frame 0 its uncued figures have already
    // reached their full size.
    return line == 0 ? -changeFrames : recording.timing.lines[line].first - changeFrames;
}

// Travellers rush in, cruise while their line lasts, and rush out when the next scene comes.
double Film::travelled(std::size_t line, int frame) const {
    const TimedLine& timed = recording.timing.lines[line];
    const bool isLast = line + 1 == script.lines.size();
    // The last line has no successor to make room for, so its travellers wait until twelve frames
    // after its end and take 40 frames to leave instead of 12.
    const int leaves = isLast ? timed.last + changeFrames : startOf(line + 1);
    const double coming =
        1 - eased(QEasingCurve::OutCubic, frame - startOf(line), 2 * changeFrames);
    const double going = eased(QEasingCurve::InQuad, frame - leaves, isLast ? 40 : changeFrames);
    const int middle = (timed.first + timed.last) / 2;
    // Zero in the middle of the line, when a traveller is exactly at its own x. With frames 100 to
    // 200 and a travel of 1, it is 16 further on at frame 160.
    const double cruise = 1.6 * (frame - middle);
    return script.lines[line].scene.travel * (cruise + offStage * (going - coming));
}

Moment Film::settled(const Figure& figure, std::size_t line, int frame) const {
    // Each figure blinks at its own time.
    const int blinkPhase = frame + static_cast<int>(std::hash<std::string>()(figure.color) % 70);
    // The eyes are shut for 4 frames in every 100. The shift comes from the colour, so figures of
    // one colour blink together.
    return {.place = {figure.x + travelled(line, frame), figure.y},
            .size = figure.size,
            .pose = poseAt(figure.does, beatAt(frame)),
            .voice = figure.speaks ? loudnessAt(recording.voice, frame) : 0,
            .blinks = blinkPhase % 100 < 4};
}

// `figure` must be the very element of the line's scene, not a copy, because its twins are counted
// up to its address. Scenes that travel pass no figures on.
const Figure* Film::earlierSelf(const Figure& figure, std::size_t line) const {
    if (line == 0) return nullptr;
    const Scene& scene = script.lines[line].scene;
    const Scene& before = script.lines[line - 1].scene;
    if (scene.travel != 0 || before.travel != 0) return nullptr;
    // The second apple goes on from the second apple.
    auto twins = std::count_if(scene.figures.data(), &figure,
                               [&](const Figure& other) { return alike(other, figure); });
    // For the second of two apples `twins` is 1: the first match takes it to 0 and the second is
    // returned. If the scene before had just one apple, the result is null and the second apple
    // counts as new.
    for (const Figure& earlier : before.figures) {
        if (alike(earlier, figure) && twins-- == 0) return &earlier;
    }
    return nullptr;
}

void Film::paintLeaving(QPainter& canvas, std::size_t line, int frame) const {
    const Scene& before = script.lines[line - 1].scene;
    for (const Figure& figure : before.figures) {
        const bool stays = std::ranges::any_of(
            script.lines[line].scene.figures,
            [&](const Figure& later) { return earlierSelf(later, line) == &figure; });
        if (stays) continue;
        // Taken from its own line, so it keeps up its motion while it goes.
        Moment moment = settled(figure, line - 1, frame);
        // Shrunk to nothing in 9 frames, within the 12 of the change. Travellers keep their size,
        // since travelled() already carries them out of sight.
        if (before.travel == 0)
            moment.size *= 1 - eased(QEasingCurve::InBack, frame - startOf(line), 9);
        painter.paintFigure(canvas, figure, moment);
    }
}

void Film::paintFigure(QPainter& canvas, const Figure& figure, std::size_t line, int frame) const {
    // A cued figure sets off three frames before its word: for a word at frame 130 it starts at
    // 127.
    const int start =
        figure.cue ? recording.timing.lines[line].words.at(*figure.cue) - 3 : startOf(line);
    const int age = frame - start;
    Moment moment = settled(figure, line, frame);
    if (const Figure* earlier = earlierSelf(figure, line)) {
        const Moment from = settled(*earlier, line - 1, frame);
        // A cued figure that ends up more than 100 below its old place drops and bounces for 24
        // frames; others glide there in 16. Until its start the share is 0, so it still has the
        // place, size and pose of its earlier self.
        const bool falls = figure.cue && figure.y > earlier->y + 100;
        const double share = eased(QEasingCurve::InOutQuad, age, falls ? 24 : 16);
        const double descent = falls ? eased(QEasingCurve::OutBounce, age, 24) : share;
        moment.place = {std::lerp(earlier->x, figure.x, share),
                        std::lerp(earlier->y, figure.y, descent)};
        moment.size = std::lerp(from.size, moment.size, share);
        moment.pose = blend(from.pose, moment.pose, share);
    } else if (figure.cue || script.lines[line].scene.travel == 0) {
        // The factor is 0 until the start, which keeps a cued figure out of sight before its word.
        // Uncued travellers skip this and ride in at full size.
        moment.size *= eased(QEasingCurve::OutBack, age);
    }
    painter.paintFigure(canvas, figure, moment);
}

Script danced(Script script, const Scene& troupe) {
    constexpr std::size_t mostThings = 3;
    for (Line& line : script.lines) {
        // Copied, because the line's scene is replaced by the troupe below.
        std::vector<Figure> things = line.scene.figures;
        std::erase_if(things, [](const Figure& figure) {
            return figure.isActor() || figure.does == Motion::rest;
        });
        // A scene lists what its line is about last, in front of the rest.
        if (things.size() > mostThings) things.erase(things.begin(), things.end() - mostThings);
        line.scene = troupe;
        for (Figure& dancer : line.scene.figures) dancer.speaks = true;
        // Things stand 250 apart around the middle: three start 250 to its left, and a single one
        // is right in it. With no things the loop does not run and x is not used.
        double x = sceneWidth / 2.0 - 125.0 * static_cast<double>(things.size() - 1);
        for (const Figure& thing : things) {
            // The cue is kept, so the thing still appears on the word it had in the original
            // scene.
            line.scene.figures.push_back({.picture = thing.picture,
                                          .x = x,
                                          .y = 250,
                                          .size = 150,
                                          .does = Motion::hop,
                                          .cue = thing.cue});
            x += 250;
        }
    }
    return script;
}

}  // namespace vovo::sample
