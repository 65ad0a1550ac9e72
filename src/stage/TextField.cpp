#include "stage/TextField.h"

#include <algorithm>

#include "stage/Canvas.h"
#include "stage/Letters.h"
#include "stage/Stage.h"

namespace vovo {

TextField::TextField(Stage& stage, TextLook look)
    : Node(stage), format(std::move(look)), caret(format.text.size()) {}

void TextField::setText(std::string text) {
    if (text == format.text && runs.empty()) return;
    format.text = std::move(text);
    runs.clear();
    caret = format.text.size();
    composing.clear();
    changed();
}

void TextField::setColor(std::size_t begin, std::size_t end, Color color) {
    runs.push_back({begin, end, color});
    changed();
}

void TextField::setEditable(bool editable) {
    format.editable = editable;
    if (!editable && focused) stage().setFocus(nullptr);
}

void TextField::changed() {
    laidOut.reset();
    redraw();
}

const TextLayout& TextField::layout() const {
    if (!laidOut) {
        TextLook shown = format;
        shown.text.insert(caret, composing);
        laidOut = std::make_unique<TextLayout>(shown, runs, stage().fonts);
        // Apart from the pictures' own keys, which count up from 1.
        static std::uint64_t laidOutSoFar = 0;
        layoutNumber = std::uint64_t{1} << 63 | ++laidOutSoFar;
    }
    return *laidOut;
}

Rect TextField::paintBounds() const {
    if (format.text.empty() && !focused) return {};
    // Stacked tone marks and swashes reach beyond the lines.
    return layout().extent().grown(format.size * 0.3 + (format.outline ? format.outlineWidth : 0));
}

void TextField::prepare(Preparation& preparation) const {
    const Rect box = paintBounds();
    preparation.needPicture(layoutNumber, box, lastSize, [this, box] {
        return [letters = layout().letters(), box](PixelSize size) {
            QImage image(size.width, size.height, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.scale(size.width / box.width, size.height / box.height);
            painter.translate(-box.x, -box.y);
            letters.paint(painter);
            return Picture(std::move(image));
        };
    });
    if (focused) {
        caretBar = layout().caretAt(caret + composing.size());
        const double from = layout().caretAt(caret).x;
        composingLine = {from, caretBar.bottom() - 2, caretBar.x - from, 2};
    }
}

void TextField::paint(Canvas& canvas) const {
    canvas.drawPicture(layoutNumber, paintBounds());
    if (!focused) return;
    canvas.painter.fillRect(toQt(caretBar), toQt(format.color));
    canvas.painter.fillRect(toQt(composingLine), toQt(format.color));
}

void TextField::setFocused(bool focus) {
    focused = focus;
    composing.clear();
    changed();
    dispatch(focus ? "focusIn" : "focusOut");
}

void TextField::takeKey(int code) {
    const auto before = characters(std::string_view(format.text).substr(0, caret));
    const auto after = characters(std::string_view(format.text).substr(caret));
    const std::size_t previous = caret - (before.empty() ? 0 : before.back().size());
    const std::size_t next = caret + (after.empty() ? 0 : after.front().size());
    switch (code) {
        case key::backspace: return replace(previous, caret, "");
        case key::forwardDelete: return replace(caret, next, "");
        case key::left: return set(caret, previous);
        case key::right: return set(caret, next);
        case key::home: return set(caret, std::size_t{0});
        case key::end: return set(caret, format.text.size());
        default: return;
    }
}

void TextField::takeText(const TextInput& input) {
    set(composing, input.composing);
    std::string accepted;
    std::size_t length = characters(format.text).size();
    for (const std::string& character : characters(input.committed)) {
        if (mayType(character) && length++ < maxChars) accepted += character;
    }
    replace(caret, caret, accepted);
}

// UTF-8 sorts as its code points do, so ranges need no decoding.
bool TextField::mayType(const std::string& character) const {
    const auto listed = characters(allowed);
    for (std::size_t i = 0; i < listed.size(); ++i) {
        const std::string& first = listed[i];
        if (i + 2 < listed.size() && listed[i + 1] == "-") i += 2;
        if (first <= character && character <= listed[i]) return true;
    }
    return listed.empty();
}

void TextField::replace(std::size_t begin, std::size_t end, const std::string& with) {
    if (begin == end && with.empty()) return;
    format.text.replace(begin, end - begin, with);
    caret = begin + with.size();
    changed();
    dispatch("change");
}

}  // namespace vovo
