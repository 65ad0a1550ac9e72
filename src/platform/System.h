// What the operating system does for the application.
#pragma once

#include <functional>
#include <string>

#include "platform/Handle.h"

namespace vovo {

enum class Permission { microphone, files };

class System {
public:
    virtual ~System() = default;

    /// Such as "Windows 11", "iPhone OS 17" or "Linux 6.1".
    virtual std::string osName() const = 0;
    /// `answer` is called before this returns if there is nothing to ask the user.
    virtual Handle requestPermission(Permission permission, std::function<void(bool)> answer) = 0;
    virtual void enterFullScreen() = 0;
    virtual void openWebPage(const std::string& url) = 0;
    /// Ends the application once the running handler has returned.
    virtual void exit() = 0;
};

class Window;

class DesktopSystem final : public System {
public:
    explicit DesktopSystem(Window& window) : window(window) {}

    std::string osName() const override;
    Handle requestPermission(Permission permission, std::function<void(bool)> answer) override;
    void enterFullScreen() override;
    void openWebPage(const std::string& url) override;
    void exit() override;

private:
    Window& window;
};

}  // namespace vovo
