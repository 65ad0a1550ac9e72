/*
 * Keeps a text with its caret and has it drawn as a picture. A change to what is seen goes through
 * changed(), which drops the layout; layout() makes it again on demand, along with the picture's
 * key. prepare asks for the picture under that key and places the caret and the composing line,
 * and paint relies on what prepare has left. Typed keys and text that alter the content end in
 * replace(), which moves the caret and dispatches "change".
 */
#include "stage/TextField.h"

#include <algorithm>

#include "stage/Canvas.h"
#include "stage/Letters.h"
#include "stage/Stage.h"

namespace vovo {
namespace {

/// The same for texts that look the same, so that a text seen before is not drawn again.
std::uint64_t pictureKeyOf(const TextLook& look, std::span<const ColorRun> runs, int fonts) {
    PictureKey key(std::hash<std::string>{}(look.text));
    key << std::hash<std::string>{}(look.font);
    for (const double number :
         {look.width, look.height, look.size, look.leading, look.outlineWidth}) {
        key << number;
    }
    // The small settings share one number: password is bit 0, shrink bit 1, wrap bit 2, valign
    // starts at bit 8 and align at bit 16.
    key << look.color << look.outline
        << (static_cast<std::uint64_t>(look.align) << 16 |
            static_cast<std::uint64_t>(look.valign) << 8 | std::uint64_t{look.wrap} << 2 |
            std::uint64_t{look.shrink} << 1 | look.password);
    for (const ColorRun& run : runs)
        key << std::uint64_t{run.begin} << std::uint64_t{run.end} << run.color;
    // A new revision of the fonts gives a new key, so no picture made with the earlier ones is
    // taken for this text.
    key << static_cast<std::uint64_t>(fonts);
    // Apart from the pictures' own keys, which count up from 1.
    return key.value() | std::uint64_t{1} << 63;
}

// The closure owns its letters, so it can still paint after the layout that they came from is
// gone.
Pictures::PaintRows rasterizerOf(Letters letters, const Rect& box) {
    return [letters = std::move(letters), box](QImage& rows, PixelSize size, int top) {
        paintRows(rows, size, top, box, [&letters](QPainter& painter) { letters.paint(painter); });
    };
}

}  // namespace

TextField::TextField(Stage& stage, TextLook look)
    : Node(stage), format(std::move(look)), caret(format.text.size()) {}

void TextField::setText(std::string text) {
    // The same text still goes through if it has coloured runs, since setting it has to drop them.
    if (text == format.text && runs.empty()) return;
    format.text = std::move(text);
    runs.clear();
    caret = format.text.size();
    composing.clear();
    changed();
}

void TextField::setColor(std::size_t begin, std::size_t end, Color color) {
    // Runs pile up in the order of the calls. Where two overlap, the later one gives the colour,
    // because letters() applies them in that order.
    runs.push_back({begin, end, color});
    changed();
}

void TextField::setEditable(bool editable) {
    format.editable = editable;
    if (!editable && focused) stage().setFocus(nullptr);
}

void TextField::changed() {
    laidOut.reset();
    // A new text has no size to remember, and is drawn at its own at once.
    lastSize = {};
    redraw();
}

void TextField::foresee(std::string text) {
    if (text == foreseen) return;
    foreseen = std::move(text);
    auto& waiting = stage().foreseen;
    // The field is listed once at most; a later call just replaces the text that it foresees.
    if (!std::ranges::any_of(waiting,
                             [this](const Ref<TextField>& field) { return field.get() == this; })) {
        waiting.emplace_back(*this);
    }
}

const TextLayout& TextField::layout() const {
    if (!laidOut) {
        // The text being composed goes into a copy. With "ab", the caret at 1 and "x" being
        // composed, "axb" is laid out while text() stays "ab".
        TextLook shown = format;
        shown.text.insert(caret, composing);
        laidOut = std::make_unique<TextLayout>(shown, runs, stage().fonts);
        pictureKey = pictureKeyOf(shown, runs, stage().fonts.revision());
    }
    return *laidOut;
}

Rect TextField::boundsOf(const TextLayout& layout) const {
    // Stacked tone marks and swashes reach beyond the lines.
    return layout.extent().grown(format.size * 0.3 + (format.outline ? format.outlineWidth : 0));
}

Rect TextField::inkBounds() const {
    return format.text.empty() ? Rect{} : layout().inkBounds();
}

Rect TextField::paintBounds() const {
    // An empty field with the focus still needs a box, because its caret is drawn.
    if (format.text.empty() && !focused) return {};
    return boundsOf(layout());
}

void TextField::prepareAhead(Preparation& preparation) const {
    if (foreseen.empty() || foreseen == format.text) return;
    TextLook look = format;
    look.text = foreseen;
    // Made without runs, as setText clears them. Once the foreseen text is set, layout() arrives
    // at the same key, provided that the look and the fonts are still the same.
    const std::uint64_t key = pictureKeyOf(look, {}, stage().fonts.revision());
    const TextLayout ahead(look, {}, stage().fonts);
    const Rect box = boundsOf(ahead);
    preparation.foreseePicture(key, box,
                               [&ahead, box] { return rasterizerOf(ahead.letters(), box); });
}

void TextField::prepare(Preparation& preparation) const {
    // Has to come first: measuring a box lays the text out if needed, and that sets the pictureKey
    // used next.
    const Rect box = paintBounds();
    preparation.needPicture(pictureKey, box, lastSize,
                            [this, box] { return rasterizerOf(layout().letters(), box); });
    if (focused) {
        // The layout holds the composed text from the caret on, so the bar stands behind it. If
        // that text runs from x 30 to 54, the line below it is 24 wide.
        caretBar = layout().caretAt(caret + composing.size());
        const double from = layout().caretAt(caret).x;
        composingLine = {from, caretBar.bottom() - 2, caretBar.x - from, 2};
    }
}

void TextField::paint(Canvas& canvas) const {
    canvas.drawPicture(pictureKey, paintBounds());
    if (!focused) return;
    canvas.painter.fillRect(toQt(caretBar), toQt(format.color));
    canvas.painter.fillRect(toQt(composingLine), toQt(format.color));
}

void TextField::setFocused(bool focus) {
    focused = focus;
    // Text still being composed is dropped, whether the focus comes or goes.
    composing.clear();
    changed();
    dispatch(focus ? "focusIn" : "focusOut");
}

void TextField::takeKey(int code) {
    const auto before = characters(std::string_view(format.text).substr(0, caret));
    const auto after = characters(std::string_view(format.text).substr(caret));
    // Steps go by whole characters, as the caret counts bytes: behind a two-byte "é" at the start
    // it goes from 2 to 0. At either end of the text the step is 0, and the keys do nothing.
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
        // A refused character does not count towards the limit. With 4 of 5 characters used and
        // digits allowed, "a12" adds just "1".
        if (mayType(character) && length++ < maxChars) accepted += character;
    }
    replace(caret, caret, accepted);
}

// UTF-8 sorts as its code points do, so ranges need no decoding.
bool TextField::mayType(const std::string& character) const {
    const auto listed = characters(allowed);
    for (std::size_t i = 0; i < listed.size(); ++i) {
        const std::string& first = listed[i];
        // A "-" between two characters makes a range, so "a-z_" is tried as a to z and then as
        // "_". At the start or end of the list it stands for itself.
        if (i + 2 < listed.size() && listed[i + 1] == "-") i += 2;
        // `first` was bound before `i` moved on, so listed[i] is now the end of the range, or the
        // same character if there is none.
        if (first <= character && character <= listed[i]) return true;
    }
    return listed.empty();
}

void TextField::replace(std::size_t begin, std::size_t end, const std::string& with) {
    // Backspace at the start or input with nothing accepted ends here, without a "change".
    if (begin == end && with.empty()) return;
    format.text.replace(begin, end - begin, with);
    caret = begin + with.size();
    changed();
    // Comes last, so that a listener finds the new text and caret in place.
    dispatch("change");
}

}  // namespace vovo
