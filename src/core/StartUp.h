// From the launch to the level menu: the shell's first two frames.
#pragma once

#include "container/resource/loadByteResource.h"
#include "core/login/Login.h"
#include "core/login/UpdatePopup.h"

namespace vovo {

class StartUp {
public:
    explicit StartUp(MainShell& shell);

private:
    void run();
    void enterHome();
    void loadCompleted();
    void permissionCheck();
    void filePermissionCheck();
    void Ftimer();

    MainShell& shell;
    loadByteResource loadLoader;
    LoginBox login_box_mc;
    Login login;
    UpdatePopup update_checking_pop_mc;
    int nowTimeSec = 0;
    Handles wiring;
};

}  // namespace vovo
