// The stage's list of key handlers, each known by its name.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/Input.h"
#include "platform/Signal.h"

namespace vovo {

/// A handler that a key installs does not hear that same key.
class KeyHandlers {
public:
    /// Does nothing if one of that name is installed.
    void add(const std::string& name, std::function<void(int code)> handler) {
        if (!has(name)) installed.emplace(name, keyDown.connect(std::move(handler)));
    }
    /// Installs it until the handle is dropped.
    Handle hold(const std::string& name, std::function<void(int code)> handler) {
        add(name, std::move(handler));
        return Handle([this, name] { remove(name); });
    }
    void remove(const std::string& name) { installed.erase(name); }
    bool has(const std::string& name) const { return installed.contains(name); }

    std::vector<std::string> names() const {
        std::vector<std::string> result;
        result.reserve(installed.size());
        for (const auto& [name, handle] : installed) result.push_back(name);
        return result;
    }

private:
    friend class Stage;

    Signal<int> keyDown;
    std::map<std::string, Handle> installed;
};

}  // namespace vovo
