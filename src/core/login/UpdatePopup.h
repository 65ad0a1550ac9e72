// The version check, and the popup that offers a newer version.
#pragma once

#include "core/MainShell.h"
#include "core/login/LoginBox.h"

namespace vovo {

/// Compares dotted numbers, in which a missing part is 0. What is no version is never newer.
bool isNewerVersion(std::string_view version, std::string_view than);

class UpdatePopup {
public:
    UpdatePopup(MainShell& shell, LoginBox& loginBox);

    /// Asks the content server for the latest version.
    void ConfigSetting();

private:
    void offer();
    void FcloseUpdatePop();
    void FgoStore();

    MainShell& shell;
    LoginBox& loginBox;
    Clip& clip;
    Handles wiring;
};

}  // namespace vovo
