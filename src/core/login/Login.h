// The ID login: it holds the shell on its first frame until the content server accepts an ID.
#pragma once

#include "core/MainShell.h"
#include "core/login/LoginBox.h"
#include "core/login/LoginReply.h"
#include "platform/Store.h"

namespace vovo {

class Login {
public:
    Login(MainShell& shell, LoginBox& box);

    /// Shows the box, sends the stored ID, or lets a product without login go on.
    void FIDLoginStart();

private:
    void FloginCheck(const std::string& id);
    void FloadComplete(const LoginReply& reply, const std::string& sentId);
    void FcheckGradeTypeOption();
    void accept(const LoginReply& reply, const std::string& sentId);
    void refuse(AlertPicture picture);
    void FalertComplete_ID(AlertPicture picture);

    MainShell& shell;
    LoginBox& box;
    LoginAlert alert_pop_mc;
    Store loginCk;
    /// The run began with a stored ID.
    bool first_login = false;
    Handles requests;
    Handles wiring;
};

}  // namespace vovo
