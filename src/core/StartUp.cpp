#include "core/StartUp.h"

#include "core/Product.h"

namespace vovo {

StartUp::StartUp(MainShell& shell) : shell(shell) {
    wiring += shell.clip.onFrame(mainScene, mainFrame::startUp, [this] { run(); });
}

void StartUp::run() {
    System& system = shell.stage.platform.system;
    const Configuration& configuration = shell.configuration;
    shell.state.nowOsName = configuration.os.empty() ? system.osName() : configuration.os;
    system.enterFullScreen();
    FsetInfo(shell.state, configuration);
    shell.clip.play();
}

}  // namespace vovo
