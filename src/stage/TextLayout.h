// A text set into lines, ready to be measured and painted.
#pragma once

#include <memory>
#include <optional>
#include <span>

#include "stage/Fonts.h"
#include "stage/Symbol.h"

class QTextLayout;

namespace vovo {

struct Letters;

/// A stretch of a text, in bytes, that has a colour of its own.
struct ColorRun {
    std::size_t begin;
    std::size_t end;
    Color color;
};

/// Lines are 1.25 times the size apart, plus the leading, whatever the face: a text stands at the
/// same height in all four languages.
class TextLayout {
public:
    TextLayout(const TextLook& look, std::span<const ColorRun> runs, const Fonts& fonts);
    ~TextLayout();

    int lineCount() const;
    /// The box of the lines, in the field's coordinates.
    const Rect& extent() const { return box; }
    /// The look's size, or less if it had to shrink.
    double size() const { return fitted; }
    /// A caret before that byte of the text.
    Rect caretAt(std::size_t offset) const;

    /// The letters as shapes, which any thread may paint, unlike the fonts that they come from.
    Letters letters() const;
    /// Where their ink lies, outline included: marks above and below the lines reach out of the
    /// extent. Empty without a visible letter.
    const Rect& inkBounds() const;

private:
    int indexOf(std::size_t offset) const;
    void setLines();
    bool fits() const;

    TextLook look;
    const Fonts& fonts;
    double fitted;
    Rect box;
    /// Where each byte of the text went in the laid-out string.
    std::vector<int> indices;
    std::unique_ptr<QTextLayout> layout;
    mutable std::optional<Rect> ink;
};

}  // namespace vovo
