#include "core/login/UpdatePopup.h"

#include "core/ContentServer.h"
#include "core/Labels.h"

namespace vovo {
namespace {

/// Without its trailing zeros; empty if a part is no number.
std::vector<int> numbersOf(std::string_view version) {
    std::vector<int> numbers;
    for (const std::string& part : split(version, ".")) {
        const auto number = toInt(part);
        if (!number) return {};
        numbers.push_back(*number);
    }
    while (!numbers.empty() && numbers.back() == 0) numbers.pop_back();
    return numbers;
}

}  // namespace

bool isNewerVersion(std::string_view version, std::string_view than) {
    return numbersOf(version) > numbersOf(than);
}

UpdatePopup::UpdatePopup(MainShell& shell, LoginBox& loginBox)
    : shell(shell), loginBox(loginBox), clip(shell.clip.clip("update_checking_pop_mc")) {
    wiring += clip.child("pop_mc.close_btn").onPress([this] { FcloseUpdatePop(); });
    wiring += clip.child("pop_mc.download_btn").onPress([this] { FgoStore(); });
    for (const int frame : {mainFrame::home, mainFrame::levelMenu, mainFrame::monthMenu}) {
        wiring += shell.clip.onFrame(mainScene, frame, [this] { FcloseUpdatePop(); });
    }
}

void UpdatePopup::ConfigSetting() {
    const std::string address = versionFile(shell.configuration.contentServer);
    wiring += shell.stage.load.xml(address, [this](const Result<XmlElement>& file) {
        if (!file) return;
        const std::string latest = file->textOf("versionNumber", file->namespaceUri);
        if (isNewerVersion(latest, shell.configuration.version)) offer();
    });
}

void UpdatePopup::offer() {
    if (shell.clip.currentFrame() > mainFrame::levelMenu) return;
    loginBox.setUnderUpdatePopup(true);
    // It can come over a menu or a step, so it speaks as they do.
    showLabelsIn(clip, shell.state.choiceLan);
    clip.show();
    clip.gotoAndPlay(2);
}

void UpdatePopup::FcloseUpdatePop() {
    loginBox.setUnderUpdatePopup(false);
    clip.hide();
    clip.gotoAndStop(1);
}

void UpdatePopup::FgoStore() {
    shell.stage.platform.system.openWebPage(storePage(shell.configuration.contentServer));
}

}  // namespace vovo
