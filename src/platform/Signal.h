// A list of listeners that are called at once, in the order they were added.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/Handle.h"

namespace vovo {

/// A listener may cancel any listener or destroy the signal. One that is added during an emission
/// first hears the next.
template <typename... Args>
class Signal {
public:
    Handle connect(std::function<void(Args...)> listener) {
        prune();
        const auto& slot = slots.emplace_back(std::make_shared<Slot>(Slot{std::move(listener)}));
        return Handle([weak = std::weak_ptr(slot)] {
            if (const auto alive = weak.lock()) alive->connected = false;
        });
    }

    void operator()(Args... args) {
        prune();
        for (const auto& slot : std::vector(slots)) {
            if (slot->connected) slot->listener(args...);
        }
    }

    void disconnectAll() {
        for (const auto& slot : slots) slot->connected = false;
    }

private:
    struct Slot {
        std::function<void(Args...)> listener;
        bool connected = true;
    };

    void prune() {
        std::erase_if(slots, [](const auto& slot) { return !slot->connected; });
    }

    std::vector<std::shared_ptr<Slot>> slots;
};

}  // namespace vovo
