/*
 * Lays out a guide as one column: a banner with its scene, then its sections, with their cards in
 * two columns. guidePage() adds up the heights first, because the canvas must have its size before
 * painting starts, and then walks the sections again with the same heightOf(). The helpers share a
 * rule about the pen: whoever sets it puts it back to none, so that the shapes painted next get no
 * outline.
 */
#include "sample/picture/GuidePage.h"

#include <QTextLayout>

#include "sample/picture/Canvas.h"

namespace vovo::sample {
namespace {

constexpr int pageWidth = 1100;
constexpr int margin = 44;
constexpr int gap = 20;
constexpr int bannerHeight = 330;
constexpr int headingHeight = 104;
// Two cards and the gap between them fill the width inside the margins: (1100 - 88 - 20) / 2 =
// 496.
constexpr QSize cardSize((pageWidth - 2 * margin - gap) / 2, 168);

int heightOf(const GuideSection& section) {
    // An odd last card takes a row of its own: 5 cards make 3 rows, and the section is 104 + 3 *
    // 188 = 668 high.
    const int rows = static_cast<int>(section.cards.size() + 1) / 2;
    return headingHeight + rows * (cardSize.height() + gap);
}

// The font's own line spacing leaves room for stacked tone marks, which English does not need.
void write(QPainter& canvas, const std::string& text, const QFont& font, QPointF corner,
           double width, const QColor& color = ink) {
    QTextLayout layout(QString::fromStdString(text), font);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // The font must be sized in pixels, since pixelSize() is -1 for one sized in points.
        line.setPosition({0, line.lineNumber() * font.pixelSize() * 1.25});
    }
    layout.endLayout();
    canvas.setPen(color);
    layout.draw(&canvas, corner);
    canvas.setPen(Qt::NoPen);
}

void paintButton(QPainter& canvas, QPointF centre, double radius, const QColor& color) {
    canvas.setBrush(color.darker(125));
    canvas.drawEllipse(centre + QPointF(0, radius / 8), radius, radius);
    canvas.setBrush(color);
    canvas.drawEllipse(centre, radius, radius);
}

void paintBanner(QPainter& canvas, const ScenePainter& painter, const Guide& guide) {
    const double zoom = 1.0 * pageWidth / sceneWidth;
    canvas.save();
    canvas.setClipRect(0, 0, pageWidth, bannerHeight);
    canvas.translate(0, bannerHeight - (groundLine + 35) * zoom);
    canvas.scale(zoom, zoom);
    painter.paintScene(canvas, guide.scene);
    canvas.restore();
    canvas.setBrush(Qt::white);
    canvas.drawRoundedRect(QRectF(margin, 56, 600, 200), 32, 32);
    write(canvas, guide.title, lettering(54), {margin + 32, 66}, 550);
    write(canvas, guide.lead, lettering(26, QFont::Normal), {margin + 32, 154}, 540);
}

void paintCard(QPainter& canvas, Sprites& sprites, const GuideCard& card, const QRect& box) {
    canvas.setBrush(QColor(0xEF, 0xE5, 0xD2));
    canvas.drawRoundedRect(box.translated(0, 6), 26, 26);
    canvas.setBrush(Qt::white);
    canvas.drawRoundedRect(box, 26, 26);

    const QPoint centre(box.left() + 78, box.center().y());
    const bool onButton = !card.color.empty();
    if (onButton) paintButton(canvas, centre, 46, card.color.c_str());
    const QImage picture =
        onButton ? sprites.whole(card.picture, 58, "#FFFFFF") : sprites.fitted(card.picture, 100);
    canvas.drawImage(centre - picture.rect().center(), picture);

    // The text starts 150 from the card's left, so this leaves 16 free at its right: 496 - 166 =
    // 330.
    const double width = box.width() - 166;
    write(canvas, card.title, lettering(27), box.topLeft() + QPoint(150, 10), width);
    write(canvas, card.text, lettering(21, QFont::Normal), box.topLeft() + QPoint(150, 54), width);
}

void paintSection(QPainter& canvas, Sprites& sprites, const GuideSection& section, int top) {
    const QColor color(section.color.c_str());
    canvas.setBrush(color);
    canvas.drawRoundedRect(QRectF(margin, top + 36, 14, 44), 7, 7);
    write(canvas, section.title, lettering(36), {margin + 30.0, top + 28.0}, pageWidth);
    int index = 0;
    for (const GuideCard& card : section.cards) {
        const QPoint corner(margin + index % 2 * (cardSize.width() + gap),
                            top + headingHeight + index / 2 * (cardSize.height() + gap));
        paintCard(canvas, sprites, card, {corner, cardSize});
        // Counted up before the badge is drawn, so that numbers start at 1 while places start at
        // 0.
        ++index;
        if (!section.numbered) continue;
        paintButton(canvas, corner + QPoint(14, 14), 21, color);
        canvas.setPen(Qt::white);
        canvas.setFont(lettering(25));
        // As wide as the badge, from -7 to 35 around its centre at 14, but one pixel higher.
        canvas.drawText(QRect(corner - QPoint(7, 8), QSize(42, 42)), Qt::AlignCenter,
                        QString::number(index));
        canvas.setPen(Qt::NoPen);
    }
}

}  // namespace

QImage guidePage(const ScenePainter& painter, const Guide& guide) {
    int height = bannerHeight + margin;
    for (const GuideSection& section : guide.sections) height += heightOf(section);
    Canvas canvas({pageWidth, height});
    canvas->fillRect(0, 0, pageWidth, height, paper);
    paintBanner(*canvas, painter, guide);
    // The margin counted in the height is not skipped here, so it ends up below the last section.
    int top = bannerHeight;
    for (const GuideSection& section : guide.sections) {
        paintSection(*canvas, painter.sprites(), section, top);
        top += heightOf(section);
    }
    return canvas.finish();
}

}  // namespace vovo::sample
