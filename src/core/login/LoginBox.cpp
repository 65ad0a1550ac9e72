#include "core/login/LoginBox.h"

#include "stage/Stage.h"

namespace vovo {
namespace {

constexpr auto keyHandler = "Flogin";

}  // namespace

LoginBox::LoginBox(Clip& clip)
    : clip(clip),
      input_set_mc(clip.clip("input_set_mc")),
      id_txt(input_set_mc.text("id_txt")),
      pw_txt(input_set_mc.text("pw_txt")) {
    id_txt.keyboard.kind = Keyboard::Kind::latin;
    wiring += id_txt.on("focusIn", [this] { highlight(Focus::id); });
    wiring += pw_txt.on("focusIn", [this] { highlight(Focus::password); });
    wiring += input_set_mc.child("id_box_mc").onPress([this] { moveFocus(Focus::id); });
    wiring += input_set_mc.child("pw_box_mc").onPress([this] { moveFocus(Focus::password); });
    wiring += input_set_mc.child("ok_btn").onClick([this] { FloginClick(); });
}

void LoginBox::placeNativeInput() {
    const Rect viewPort{id_txt.x() + 310, id_txt.y() + 332, id_txt.width() + 180,
                        id_txt.height() * 1.5};
    idStageTxt.init(clip.stage(), viewPort, 28);
    idStageTxt.softKeyboardType(Keyboard::Kind::latin);
    wiring += idStageTxt.events.connect([this](std::string_view event) {
        if (event == controlStageText::KEYBOARD_ACTIVE) highlight(Focus::id);
    });
    id_txt.hide();
    showNativeInput();
}

void LoginBox::open(std::optional<AlertPicture> reason, std::optional<std::string> id) {
    if (id) idInput().setText(*id);
    clip.show();
    shown = true;
    advise(reason);
    if (!reason) clip.gotoAndPlay(2);
    setUnderAlert(false);
    moveFocus(Focus::id);
    clip.stage().keys.add(keyHandler, [this](int code) { Flogin(code); });
}

void LoginBox::advise(std::optional<AlertPicture> reason) {
    // An alert is gone too soon to be read at leisure, so the box repeats its advice.
    clip.clip("advice_mc").gotoAndStop(reason ? static_cast<int>(*reason) : 1);
}

void LoginBox::hide() {
    clip.hide();
    shown = false;
    showNativeInput();
}

void LoginBox::close() {
    hide();
    clip.stage().setFocus(nullptr);
    clip.stage().keys.remove(keyHandler);
    idStageTxt.dispose();
    pw_txt.setText("");
}

void LoginBox::setUnderAlert(bool under) {
    underAlert = under;
    showNativeInput();
}

void LoginBox::setUnderUpdatePopup(bool under) {
    underUpdatePopup = under;
    showNativeInput();
}

void LoginBox::showNativeInput() {
    idStageTxt.setVisible(shown && !underAlert && !underUpdatePopup);
}

TextField& LoginBox::idInput() const {
    return idStageTxt._input_txt ? *idStageTxt._input_txt : id_txt;
}

void LoginBox::highlight(Focus focus) {
    nowFocus = focus;
    input_set_mc.clip("id_box_mc").gotoAndStop(focus == Focus::id ? 2 : 1);
    input_set_mc.clip("pw_box_mc").gotoAndStop(focus == Focus::password ? 2 : 1);
    input_set_mc.clip("ok_btn").gotoAndStop(focus == Focus::ok ? 2 : 1);
}

void LoginBox::moveFocus(Focus focus) {
    highlight(focus);
    clip.stage().setFocus(focus == Focus::id         ? &idInput()
                          : focus == Focus::password ? &pw_txt
                                                     : nullptr);
}

void LoginBox::Flogin(int code) {
    // The pointer cannot reach the box through the alert's cover, and neither can the remote.
    if (underAlert) return;
    if (code == key::enter) FloginClick();
    if (code == key::up) moveFocus(nowFocus == Focus::ok ? Focus::password : Focus::id);
    if (code == key::down) moveFocus(nowFocus == Focus::id ? Focus::password : Focus::ok);
}

void LoginBox::FloginClick() {
    confirmed(idInput().text());
}

}  // namespace vovo
