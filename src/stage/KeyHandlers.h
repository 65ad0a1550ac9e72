// The stage's list of key handlers, each known by its name.
#pragma once

#include <cstdint>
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
        if (!has(name)) {
            installed.emplace(name,
                              Installed{keyDown.connect(std::move(handler)), ++installations});
        }
    }
    /// Installs it, in place of one of that name, until the handle is dropped. A screen that
    /// comes again before the last one has gone thus keeps its keys when that one goes.
    Handle hold(const std::string& name, std::function<void(int code)> handler) {
        remove(name);
        add(name, std::move(handler));
        return Handle([this, name, own = installed.at(name).id] {
            const auto found = installed.find(name);
            if (found != installed.end() && found->second.id == own) installed.erase(found);
        });
    }
    void remove(const std::string& name) { installed.erase(name); }
    bool has(const std::string& name) const { return installed.contains(name); }

    std::vector<std::string> names() const {
        std::vector<std::string> result;
        result.reserve(installed.size());
        for (const auto& [name, handler] : installed) result.push_back(name);
        return result;
    }

private:
    friend class Stage;

    struct Installed {
        Handle connection;
        std::uint64_t id;
    };

    Signal<int> keyDown;
    std::map<std::string, Installed> installed;
    std::uint64_t installations = 0;
};

}  // namespace vovo
