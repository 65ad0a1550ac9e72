// Loads a sound from the first of several addresses that has it.
#pragma once

#include <span>

#include "stage/Loader.h"

namespace vovo {

class SoundLoad {
public:
    explicit SoundLoad(Loader& loader) : loader(loader) {}
    SoundLoad(const SoundLoad&) = delete;

    /// Abandons an earlier load. `arrived` is not called if every address fails.
    void start(std::span<const std::string> addresses, std::function<void(const Sound&)> arrived) {
        cancel();
        if (addresses.empty()) return;
        const std::vector<std::string> others(addresses.begin() + 1, addresses.end());
        loading =
            loader.sound(addresses.front(),
                         [this, others, arrived = std::move(arrived)](const Result<Sound>& sound) {
                             cancel();
                             sound ? arrived(*sound) : start(others, arrived);
                         });
    }

    void cancel() { loading.cancel(); }

private:
    Loader& loader;
    Handle loading;
};

}  // namespace vovo
