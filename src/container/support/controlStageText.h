// A text input that stands above the whole stage and brings up the system's keyboard.
#pragma once

#include "stage/TextField.h"

namespace vovo {

/// Without an input, between `dispose` and `init`, its members do nothing.
class controlStageText {
public:
    static constexpr std::string_view TEXT_CHANGE = "txtChange";
    static constexpr std::string_view KEYBOARD_ACTIVE = "keyboradActive";
    static constexpr std::string_view KEYBOARD_DEACTIVE = "keyboradDeactive";

    controlStageText() = default;
    controlStageText(const controlStageText&) = delete;
    ~controlStageText() { dispose(); }

    /// Creates the input, unless there is one.
    void init(Stage& stage, const Rect& viewPort, double fontSize, const std::string& text = "",
              bool editable = true,
              Keyboard::ReturnKey returnKeyLabel = Keyboard::ReturnKey::standard);
    void dispose();
    void assignFocus();

    std::string text() const { return _input_txt ? _input_txt->text() : ""; }
    void text(const std::string& value);
    void editable(bool value);
    void setVisible(bool value);
    void setReturnKeyLabel(Keyboard::ReturnKey value);
    void textAlign(Align value);
    void color(std::uint32_t rgb);
    void maxChars(std::size_t value);
    void restrict(const std::string& allowed);
    void softKeyboardType(Keyboard::Kind value);
    void displayAsPassword(bool value);

    /// Tells one of the three events above.
    Signal<std::string_view> events;
    Ref<TextField> _input_txt;

private:
    Handles listening;
};

}  // namespace vovo
