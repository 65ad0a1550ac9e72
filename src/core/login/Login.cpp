#include "core/login/Login.h"

#include "core/ContentServer.h"

namespace vovo {
namespace {

constexpr auto myId = "myId";

}  // namespace

Login::Login(MainShell& shell, LoginBox& box)
    : shell(shell),
      box(box),
      alert_pop_mc(shell.clip.clip("alert_pop_mc")),
      loginCk(shell.stage.platform.folders.documents, "KseKzbvbJeFqhnSzhapc073",
              shell.stage.platform.workers) {
    wiring += box.confirmed.connect([this](const std::string& id) { FloginCheck(id); });
    wiring += alert_pop_mc.alertComplete.connect(
        [this](AlertPicture picture) { FalertComplete_ID(picture); });
    wiring += shell.clip.onFrame(mainScene, mainFrame::monthMenu, [this] { alert_pop_mc.hide(); });
}

void Login::FIDLoginStart() {
    if (!shell.state.loginCheckState) {
        shell.state.userType = "offline";
        shell.clip.play();
        return;
    }
    const auto stored = loginCk.get(myId);
    first_login = stored.has_value();
    if (!stored) return box.open();
    // The box stays hidden, so the wait has to show itself.
    shell.loading_mc.show();
    FloginCheck(*stored);
}

void Login::FloginCheck(const std::string& id) {
    const Request request(loginPage(shell.configuration.contentServer),
                          {{"id", id}, {"first_login", first_login ? "1" : "0"}});
    requests += shell.stage.load.load<LoginReply>(
        request,
        [](const Bytes& text) { return LoginReply::read(decodeText(text, TextDecoding::unicode)); },
        [this, id](const Result<LoginReply>& reply) {
            shell.loading_mc.hide();
            reply ? FloadComplete(*reply, id) : refuse(AlertPicture::noConnection);
        });
}

void Login::FloadComplete(const LoginReply& reply, const std::string& sentId) {
    SessionState& state = shell.state;
    state.orgType = reply.orgType;
    state.userType = reply.userType;
    state.gradeType = reply.gradeType.value_or(state.gradeType);
    FcheckGradeTypeOption();

    switch (reply.status) {
        case LoginStatus::OPEN: return accept(reply, sentId);
        case LoginStatus::ABORT: return refuse(AlertPicture::stopped);
        case LoginStatus::IP_NOT_MACTH: return refuse(AlertPicture::wrongPlace);
        case LoginStatus::ID_ENCORRECT: return refuse(AlertPicture::wrongId);
        case LoginStatus::NOB: return refuse(AlertPicture::notOpen);
    }
}

void Login::FcheckGradeTypeOption() {
    SessionState& state = shell.state;
    if (state.isAcademy()) {
        state.studyTitleShowMode = false;
        state.phonicsShowMode = true;
    }
    if (state.isAcademy() || loginCk.get(myId) == shell.configuration.testAccount) {
        state.gradeType = GradeType::ALL;
    }
}

void Login::accept(const LoginReply& reply, const std::string& sentId) {
    // The reply to a second press of OK must not reach the menus, whatever it says.
    requests.cancel();
    box.close();
    // A stored ID outlives a failed connection, and gives way to another ID that is accepted.
    if (loginCk.get(myId) != sentId) {
        loginCk.set(myId, reply.id);
        alert_pop_mc.show(AlertPicture::remembered);
    }
    shell.state.level_limit = reply.level_limit;
    shell.clip.play();
    if (shell.state.productType == ProductType::BtoB_device) {
        shell.sessionLog.FsaveLogin(*loginCk.get(myId));
    }
}

void Login::refuse(AlertPicture picture) {
    // The box stays under a wrong ID's alert, and must not keep an earlier refusal's advice.
    picture == AlertPicture::wrongId ? box.advise(picture) : box.hide();
    box.setUnderAlert(true);
    alert_pop_mc.show(picture);
}

void Login::FalertComplete_ID(AlertPicture picture) {
    if (picture == AlertPicture::remembered) return;
    if (picture == AlertPicture::wrongPlace) return shell.FexitApp();
    // A server that cannot be reached says nothing about the ID: it is kept, and one press of OK
    // tries it again.
    const auto stored = loginCk.get(myId);
    if (picture == AlertPicture::noConnection && stored) {
        box.open(picture, *stored);
    } else {
        loginCk.remove(myId);
        box.open(picture);
    }
}

}  // namespace vovo
