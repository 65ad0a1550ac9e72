/*
 * Two frame handlers drive the launch: the first frame's runs the whole set-up and either plays on
 * or holds the timeline for the login, the home frame's puts the loading sign away and resets two
 * session flags. The font load, the permission requests and the one-second timer report back later
 * through callbacks, whose handles are kept in `wiring`. The session state is filled before the
 * login begins, since the login reads it.
 */
#include "core/StartUp.h"

#include "core/Product.h"
#include "platform/Diagnostics.h"

namespace vovo {
namespace {

constexpr int limitTimeSec = 24 * 60 * 60;

}  // namespace

// The login box must exist before the login and the update popup, which both take it; members are
// built in the order of their declaration.
StartUp::StartUp(MainShell& shell)
    : shell(shell),
      loadLoader(shell.stage, shell.movies),
      login_box_mc(shell.clip.clip("login_box_mc")),
      login(shell, login_box_mc),
      update_checking_pop_mc(shell, login_box_mc) {
    wiring += shell.clip.onFrame(mainScene, mainFrame::startUp, [this] { run(); });
    wiring += shell.clip.onFrame(mainScene, mainFrame::home, [this] { enterHome(); });
}

void StartUp::run() {
    const Platform& platform = shell.stage.platform;
    const Configuration& configuration = shell.configuration;
    SessionState& state = shell.state;

    // Connected before the load begins, so that even an immediate completion is heard.
    wiring += loadLoader.complete.connect([this] { loadCompleted(); });
    loadLoader.loaderByteLoad("./font", MovieKind::font);
    // Holds the shell in this frame until a `play()`, here or in the login, lets it go on.
    shell.clip.stop();
    state.nowOsName = configuration.os.empty() ? platform.system.osName() : configuration.os;
    shell.clip.text("os_txt").setText(state.nowOsName);
    shell.stage.sounds.setMasterVolume(state.volNum);
    platform.system.enterFullScreen();

    FsetInfo(state, configuration);
    state.fileUrl = state.fileUrl_Ele = contentPrefix(state, platform.folders);
    if (state.productType == ProductType::BtoB_online && !state.isWindows()) {
        login_box_mc.placeNativeInput();
    }
    if (state.productType == ProductType::BtoC_online) {
        shell.clip.play();
    } else {
        login.FIDLoginStart();
    }

    permissionCheck();
    if (state.isOnline() && !state.isWindows()) update_checking_pop_mc.ConfigSetting();
    wiring += shell.stage.every(std::chrono::seconds(1), [this] { Ftimer(); });
}

void StartUp::enterHome() {
    shell.loading_mc.hide();
    shell.state.total_state = false;
    shell.state.juniorState = false;
}

void StartUp::loadCompleted() {
    const std::string storyEngFontName(Fonts::titleName);
    const Bytes* file = loadLoader.eventObj->font(storyEngFontName);
    const Result<> registered = file ? shell.stage.addFont(storyEngFontName, *file)
                                     : Failure{"it has no font " + storyEngFontName};
    // A missing font is only reported; the start goes on without it.
    if (!registered) diagnose("{}: {}", loadLoader.contentPath, registered.reason());
    loadLoader.destroy();
}

void StartUp::permissionCheck() {
    System& system = shell.stage.platform.system;
    // Files are asked for only once the microphone is granted; a refusal ends the sequence.
    wiring += system.requestPermission(Permission::microphone, [this](bool granted) {
        if (granted) filePermissionCheck();
    });
}

// Nothing waits for the answer: where the content lies does not depend on it.
void StartUp::filePermissionCheck() {
    wiring += shell.stage.platform.system.requestPermission(Permission::files, [](bool) {});
}

void StartUp::Ftimer() {
    // Equality makes the exit happen once, at the 86400th tick.
    if (++nowTimeSec == limitTimeSec) shell.FexitApp();
}

}  // namespace vovo
