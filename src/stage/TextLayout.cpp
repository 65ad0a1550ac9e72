/*
 * Sets a text into lines with Qt and turns them into shapes to paint. The constructor builds the
 * shown string and a table from byte offsets to positions in it, then calls setLines, again at
 * smaller sizes while a shrinking text does not fit. Carets and colour runs come in bytes and pass
 * through indexOf. letters() and inkBounds() read the finished lines, which stay as they are after
 * construction.
 */
#include "stage/TextLayout.h"

#include <QGlyphRun>
#include <QTextLayout>

#include "platform/Text.h"
#include "stage/Letters.h"
#include "stage/ToQt.h"

namespace vovo {
namespace {

// Both this and the baseline are shares of the size: at 20, lines without leading are 25 apart and
// the baseline lies 19.4 below the top of its line.
constexpr double lineHeight = 1.25;
constexpr double baseline = 0.97;
constexpr double smallestSize = 10;
constexpr double endless = 1e6;
constexpr QChar wordJoiner{0x2060};

// The share of the free space that goes before the text. With 40 free, start puts 0 there, center
// 20 and the remaining choice 40. If the text is too large the space is negative, and a centred
// text spills over on both sides.
double shareOf(Align align) {
    return align == Align::start ? 0 : align == Align::center ? 0.5 : 1;
}

bool isHangul(QChar letter) {
    return letter.script() == QChar::Script_Hangul;
}

}  // namespace

TextLayout::TextLayout(const TextLook& look, std::span<const ColorRun> runs, const Fonts& fonts)
    : look(look),
      fonts(fonts),
      fitted(std::round(look.size)),
      layout(std::make_unique<QTextLayout>()) {
    QString shown;
    for (const std::string& character : characters(look.text)) {
        QString letter = look.password ? QString(QChar(0x2022)) : QString::fromStdString(character);
        // A byte-order mark converts to nothing.
        if (letter.isEmpty()) letter = wordJoiner;
        // QTextLayout does not break a line at "\n", but does at this separator.
        if (letter == '\n') letter = QChar::LineSeparator;
        // Left alone, Korean would break between any two syllables instead of between words.
        if (look.wrap && !shown.isEmpty() && isHangul(shown.back()) && isHangul(letter.front())) {
            shown += wordJoiner;
        }
        // Each byte of a character leads to the place of its first unit, behind any joiner. For
        // "éa", bytes 0 and 1 give 0, byte 2 gives 1 and the end gives 2.
        indices.insert(indices.end(), character.size(), static_cast<int>(shown.size()));
        shown += letter;
    }
    // The place behind the last byte, for a caret at the end. It also keeps the table from being
    // empty, which indexOf needs.
    indices.push_back(static_cast<int>(shown.size()));

    QList<QTextLayout::FormatRange> formats;
    for (const ColorRun& run : runs) {
        // indexOf holds offsets to the end of the text, so a run that reaches too far is cut short
        // there.
        formats.append({indexOf(run.begin), indexOf(run.end) - indexOf(run.begin), {}});
        formats.back().format.setForeground(toQt(run.color));
    }
    QTextOption option;
    option.setWrapMode(look.wrap ? QTextOption::WordWrap : QTextOption::ManualWrap);
    option.setUseDesignMetrics(true);
    layout->setText(shown);
    layout->setTextOption(option);
    layout->setFormats(formats);
    layout->setCacheEnabled(true);
    // Has to come before setLines, which takes the face from the layout and changes its size
    // alone.
    layout->setFont(fonts.faceFor(look.font, shown));

    setLines();
    while (look.shrink && !fits() && fitted > smallestSize) {
        // Takes off about a thirty-second, rounded up: 40 becomes 38, and from 32 down it goes by
        // 1. So the size stays whole and stops at 10, even if the text still does not fit.
        fitted -= std::ceil(fitted / 32);
        setLines();
    }
}

TextLayout::~TextLayout() = default;

int TextLayout::indexOf(std::size_t offset) const {
    return indices[std::min(offset, indices.size() - 1)];
}

void TextLayout::setLines() {
    QFont font = layout->font();
    font.setPixelSize(static_cast<int>(fitted));
    layout->setFont(font);
    layout->beginLayout();
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        line.setLineWidth(look.wrap ? look.width : endless);
    }
    layout->endLayout();

    const double step = fitted * lineHeight + look.leading;
    // Leading lies between lines, not after the last: two lines at size 20 with a leading of 4
    // take 2 * 29 - 4 = 54.
    const double height = lineCount() * step - look.leading;
    const double top = (look.height - height) * shareOf(look.valign);
    double widest = 0;
    for (int i = 0; i < layout->lineCount(); ++i) {
        QTextLine line = layout->lineAt(i);
        widest = std::max(widest, line.naturalTextWidth());
        // Taking off the face's own ascent puts the baseline at the same height for every face. At
        // size 20 with an ascent of 22 the line is placed 2.6 above its nominal top.
        line.setPosition({(look.width - line.naturalTextWidth()) * shareOf(look.align),
                          top + i * step + fitted * baseline - line.ascent()});
    }
    box = {(look.width - widest) * shareOf(look.align), top, widest, height};
}

bool TextLayout::fits() const {
    // A single line is judged by its width alone, so a field lower than one line does not make it
    // shrink.
    return box.width <= look.width && (lineCount() == 1 || box.height <= look.height);
}

int TextLayout::lineCount() const {
    // Without any line it still counts one, so that an empty text has a height to align.
    return std::max(1, layout->lineCount());
}

Rect TextLayout::caretAt(std::size_t offset) const {
    const QTextLine line = layout->lineForTextPosition(indexOf(offset));
    if (!line.isValid()) return {box.x, box.y, 2, fitted * lineHeight};
    // Undoes the shift made in setLines, so the caret starts at the line's nominal top, whatever
    // the face.
    return {line.cursorToX(indexOf(offset)), line.y() + line.ascent() - fitted * baseline, 2,
            fitted * lineHeight};
}

const Rect& TextLayout::inkBounds() const {
    if (ink) return *ink;
    QRectF box;
    const Letters shapes = letters();
    for (const auto& [path, color] : shapes.stretches) box |= path.boundingRect();
    const double outline = shapes.outline ? shapes.outlineWidth / 2 : 0;
    ink = box.isEmpty() ? Rect{} : Rect{box.x(), box.y(), box.width(), box.height()}.grown(outline);
    return *ink;
}

Letters TextLayout::letters() const {
    // The colour of each letter of the laid-out string, in stretches of one colour.
    const QString& shown = layout->text();
    // Starts with the look's colour throughout; the runs then overwrite their parts, a later one
    // over an earlier.
    std::vector<QColor> colors(static_cast<std::size_t>(shown.size()), toQt(look.color));
    for (const QTextLayout::FormatRange& run : layout->formats()) {
        for (int i = run.start; i < run.start + run.length && i < shown.size(); ++i) {
            colors[static_cast<std::size_t>(i)] = run.format.foreground().color();
        }
    }
    Letters letters{
        {}, look.outline ? std::optional(toQt(*look.outline)) : std::nullopt, look.outlineWidth};
    // Each round takes in at least one letter. Red, red, blue gives the stretches 0 to 2 and 2 to
    // 3.
    for (std::size_t from = 0, to = 0; from < colors.size(); from = to) {
        while (to < colors.size() && colors[to] == colors[from]) ++to;
        QPainterPath shapes;
        // Glyph outlines are drawn by the non-zero rule: strokes that cross in a letter are filled
        // where they cross, not cut out.
        shapes.setFillRule(Qt::WindingFill);
        for (const QGlyphRun& run :
             layout->glyphRuns(static_cast<int>(from), static_cast<int>(to - from))) {
            const QRawFont font = run.rawFont();
            const auto glyphs = run.glyphIndexes();
            const auto positions = run.positions();
            for (qsizetype i = 0; i < glyphs.size(); ++i) {
                shapes.addPath(fonts.outlineOf(font, glyphs[i]).translated(positions[i]));
            }
        }
        // A stretch of nothing but spaces has no shapes and is left out.
        if (!shapes.isEmpty()) letters.stretches.emplace_back(std::move(shapes), colors[from]);
    }
    return letters;
}

void Letters::paint(QPainter& painter) const {
    if (outline) {
        // The pen is centred on the edge of a letter, so at twice the width one full width shows
        // outside; the fill covers the inner half.
        const QPen pen(*outline, 2 * outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        for (const auto& [shapes, color] : stretches) painter.strokePath(shapes, pen);
    }
    // Filled after the outlines of all stretches, or the outline of one would lie over the letters
    // of its neighbour.
    for (const auto& [shapes, color] : stretches) painter.fillPath(shapes, color);
}

}  // namespace vovo
