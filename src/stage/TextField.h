// A box of text, which may be typed into. Its text is never read as mark-up.
#pragma once

#include "platform/Input.h"
#include "stage/Node.h"
#include "stage/TextLayout.h"

namespace vovo {

/// An editable field dispatches "focusIn", "focusOut" and, when the user has typed, "change".
class TextField final : public Node {
public:
    TextField(Stage& stage, TextLook look);

    const TextLook& look() const { return format; }
    const std::string& text() const { return format.text; }
    /// "\n" breaks the line. The coloured runs go with the old text.
    void setText(std::string text);
    /// The text that it is to be given next. Its picture is then made on another thread, ahead of
    /// the moment that it shows.
    void foresee(std::string text);
    /// Colours the bytes from `begin` up to `end`.
    void setColor(std::size_t begin, std::size_t end, Color color);
    const std::vector<ColorRun>& colorRuns() const { return runs; }

    void setColor(Color color) { set(format.color, color); }
    void setSize(double size) { set(format.size, size); }
    void setAlign(Align align) { set(format.align, align); }
    void setVerticalAlign(Align align) { set(format.valign, align); }
    void setLeading(double leading) { set(format.leading, leading); }
    void setWidth(double width) { set(format.width, width); }
    void setWrap(bool wrap) { set(format.wrap, wrap); }
    void setEditable(bool editable);
    void setPassword(bool password) { set(format.password, password); }

    int numLines() const { return layout().lineCount(); }
    double textWidth() const { return layout().extent().width; }
    double textHeight() const { return layout().extent().height; }
    /// Where the text lies, in the field's own coordinates.
    const Rect& textBounds() const { return layout().extent(); }
    /// Where its letters are drawn, in the same coordinates; empty without any. What lies outside
    /// the box that its picture is made in is cut off.
    Rect inkBounds() const;
    Rect pictureBounds() const { return paintBounds(); }

    /// The field's box, whatever its text. The text may reach beyond it unless it shrinks.
    Rect localBounds() const override { return {0, 0, format.width, format.height}; }

    // Limits on typing.
    Keyboard keyboard;
    std::size_t maxChars = 256;
    /// The characters that may be typed, with ranges such as "a-z0-9"; empty for all.
    std::string allowed;

private:
    friend class Renderer;
    friend class Stage;

    template <typename T>
    void set(T& property, const T& value) {
        if (std::exchange(property, value) != value) changed();
    }

    void changed();
    const TextLayout& layout() const;
    Rect boundsOf(const TextLayout& layout) const;
    Rect paintBounds() const override;
    void prepare(Preparation& preparation) const override;
    /// Has the picture of the foreseen text made, while it is not needed yet.
    void prepareAhead(Preparation& preparation) const;
    void paint(Canvas& canvas) const override;

    void setFocused(bool focus);
    void takeKey(int code);
    void takeText(const TextInput& input);
    bool mayType(const std::string& character) const;
    void replace(std::size_t begin, std::size_t end, const std::string& with);

    TextLook format;
    std::vector<ColorRun> runs;
    mutable std::unique_ptr<TextLayout> laidOut;
    /// Text is drawn once for its size and kept.
    mutable std::uint64_t pictureKey = 0;
    std::string foreseen;
    mutable PixelSize lastSize;
    /// While it has the focus: where the caret and the text being composed stand.
    mutable Rect caretBar;
    mutable Rect composingLine;
    bool focused = false;
    std::size_t caret;
    std::string composing;
};

}  // namespace vovo
