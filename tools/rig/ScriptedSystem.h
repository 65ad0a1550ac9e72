// An operating system that only notes what it is asked.
#pragma once

#include <set>
#include <vector>

#include "platform/System.h"

namespace vovo {

class ScriptedSystem final : public System {
public:
    std::string osName() const override { return "Linux"; }
    // The answer is given before this returns, so the caller's function runs before it has the
    // handle, and the handle is empty as nothing is left to cancel. Whatever is not in `refused`
    // is granted.
    Handle requestPermission(Permission permission, std::function<void(bool)> answer) override {
        asked.push_back(permission);
        answer(!refused.contains(permission));
        return {};
    }
    void enterFullScreen() override { fullScreen = true; }
    void openWebPage(const std::string& url) override { openedPages.push_back(url); }
    void exit() override { exited = true; }

    std::set<Permission> refused;
    std::vector<Permission> asked;
    std::vector<std::string> openedPages;
    bool fullScreen = false;
    // Once this is set, the loops of Rig stop ticking.
    bool exited = false;
};

}  // namespace vovo
