// Ownership of something that will call back later: a listener, a wait, a load.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace vovo {

/// Dropping a handle, or assigning another to it, cancels what it stands for.
class [[nodiscard]] Handle {
public:
    Handle() = default;
    explicit Handle(std::function<void()> onCancel) : onCancel(std::move(onCancel)) {}
    Handle(Handle&& other) noexcept : onCancel(std::exchange(other.onCancel, nullptr)) {}
    Handle& operator=(Handle&& other) noexcept {
        const Handle previous(std::exchange(onCancel, std::exchange(other.onCancel, nullptr)));
        return *this;
    }
    ~Handle() { cancel(); }

    void cancel() {
        if (const auto action = std::exchange(onCancel, nullptr)) action();
    }

    /// True until it is cancelled, even if what it stands for has finished.
    explicit operator bool() const { return onCancel != nullptr; }

private:
    std::function<void()> onCancel;
};

/// Handles that end together.
class Handles {
public:
    void operator+=(Handle handle) { handles.push_back(std::move(handle)); }
    void cancel() { std::exchange(handles, {}).clear(); }

private:
    std::vector<Handle> handles;
};

}  // namespace vovo
