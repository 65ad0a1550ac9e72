// The box in which the ID is typed, by touch or with the remote.
#pragma once

#include "container/support/controlStageText.h"
#include "core/login/LoginAlert.h"

namespace vovo {

/// The password field takes input, but nothing ever reads it.
class LoginBox {
public:
    explicit LoginBox(Clip& clip);

    /// From now on the ID is typed into the system's own input, which lies over the ID box.
    void placeNativeInput();

    /// Shows the box and listens to the keys. `reason` is the alert after which it is reopened,
    /// and `id` what the ID input then holds.
    void open(std::optional<AlertPicture> reason = std::nullopt,
              std::optional<std::string> id = std::nullopt);
    /// What the box says under its title: the advice for that refusal, or the greeting.
    void advise(std::optional<AlertPicture> reason);
    void hide();
    /// For the rest of the run.
    void close();

    /// The native input stands above the whole stage, so it shows only with the box, and makes
    /// way for a popup.
    void setUnderAlert(bool under);
    void setUnderUpdatePopup(bool under);

    /// OK or Enter, with the ID.
    Signal<const std::string&> confirmed;

private:
    enum class Focus { id, password, ok };

    TextField& idInput() const;
    void showNativeInput();
    void highlight(Focus focus);
    void moveFocus(Focus focus);
    void Flogin(int code);
    void FloginClick();

    Clip& clip;
    Clip& input_set_mc;
    TextField& id_txt;
    TextField& pw_txt;
    controlStageText idStageTxt;
    Focus nowFocus = Focus::id;
    bool shown = false;
    bool underAlert = false;
    bool underUpdatePopup = false;
    Handles wiring;
};

}  // namespace vovo
