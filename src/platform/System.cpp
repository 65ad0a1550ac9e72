/*
 * Passes the application's requests to Qt, the window and the runtime, and grants permissions
 * without asking the user.
 */
#include "platform/System.h"

#include <QDesktopServices>
#include <QSysInfo>
#include <QUrl>

#include "platform/Diagnostics.h"
#include "platform/Runtime.h"
#include "platform/Window.h"

namespace vovo {

std::string DesktopSystem::osName() const {
    // On iOS, version 17.2 gives "iPhone OS 17.2".
    if (QSysInfo::productType() == "ios") {
        return "iPhone OS " + QSysInfo::productVersion().toStdString();
    }
    return QSysInfo::prettyProductName().toStdString();
}

Handle DesktopSystem::requestPermission(Permission, std::function<void(bool)> answer) {
    // Runs before the handle is returned, so the caller must be ready for the answer beforehand.
    answer(true);
    return {};
}

void DesktopSystem::enterFullScreen() {
    window.showFullScreen();
}

void DesktopSystem::openWebPage(const std::string& url) {
    if (!QDesktopServices::openUrl(QString::fromStdString(url))) {
        diagnose("{}: no web browser could open it", url);
    }
}

void DesktopSystem::exit() {
    Runtime::quit();
}

}  // namespace vovo
