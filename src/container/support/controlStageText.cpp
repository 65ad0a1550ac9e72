/*
 * Wraps one text field on the stage's root. The init method creates it and merges its change and
 * focus events into one signal, the setters act on it directly, and dispose takes it away.
 */
#include "container/support/controlStageText.h"

#include "stage/Stage.h"

namespace vovo {

void controlStageText::init(Stage& stage, const Rect& viewPort, double fontSize,
                            const std::string& text, bool editable,
                            Keyboard::ReturnKey returnKeyLabel) {
    // A second call changes nothing, not even the text or the place; dispose has to come first.
    if (_input_txt) return;
    const TextLook look{.text = text,
                        .width = viewPort.width,
                        .height = viewPort.height,
                        .size = fontSize,
                        .valign = Align::center,
                        .shrink = true,
                        .editable = editable};
    // The root owns the field, and this class keeps only a reference to it.
    TextField& input = stage.root().add(std::make_unique<TextField>(stage, look));
    input.setName("_input_txt");
    input.setPosition({viewPort.x, viewPort.y});
    input.keyboard.returnKey = returnKeyLabel;
    _input_txt = input;
    // Connected last, so nothing that the steps above do is told as an event.
    listening += input.on("change", [this] { events(TEXT_CHANGE); });
    listening += input.on("focusIn", [this] { events(KEYBOARD_ACTIVE); });
    listening += input.on("focusOut", [this] { events(KEYBOARD_DEACTIVE); });
}

void controlStageText::dispose() {
    // Cancelled before the removal, so that a loss of focus it may cause is not told. The
    // destructor comes through here too, and the callbacks hold this object.
    listening.cancel();
    if (_input_txt) _input_txt->remove();
}

void controlStageText::assignFocus() {
    if (_input_txt) _input_txt->stage().setFocus(_input_txt.get());
}

// Nothing is remembered here: a value set while there is no input is lost, and this holds for the
// setters below as well.
void controlStageText::text(const std::string& value) {
    if (_input_txt) _input_txt->setText(value);
}

void controlStageText::editable(bool value) {
    if (_input_txt) _input_txt->setEditable(value);
}

void controlStageText::setVisible(bool value) {
    if (_input_txt) _input_txt->setVisible(value);
}

void controlStageText::setReturnKeyLabel(Keyboard::ReturnKey value) {
    if (_input_txt) _input_txt->keyboard.returnKey = value;
}

// Alignment is no parameter of init, and neither are the colour, the limits, the keyboard's kind
// or the password display, so they must be set again after each init.
void controlStageText::textAlign(Align value) {
    if (_input_txt) _input_txt->setAlign(value);
}

void controlStageText::color(std::uint32_t rgb) {
    if (_input_txt) _input_txt->setColor({rgb});
}

void controlStageText::maxChars(std::size_t value) {
    if (_input_txt) _input_txt->maxChars = value;
}

void controlStageText::restrict(const std::string& allowed) {
    if (_input_txt) _input_txt->allowed = allowed;
}

void controlStageText::softKeyboardType(Keyboard::Kind value) {
    if (_input_txt) _input_txt->keyboard.kind = value;
}

void controlStageText::displayAsPassword(bool value) {
    if (_input_txt) _input_txt->setPassword(value);
}

}  // namespace vovo
