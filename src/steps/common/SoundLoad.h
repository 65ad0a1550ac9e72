// Loads a sound from the first of several addresses that has it.
#pragma once

#include <span>

#include "stage/Loader.h"

namespace vovo {

class SoundLoad {
public:
    explicit SoundLoad(Loader& loader) : loader(loader) {}
    SoundLoad(const SoundLoad&) = delete;

    /// Abandons an earlier load. If every address fails, `failed` is called instead of `arrived`.
    void start(std::span<const std::string> addresses, std::function<void(const Sound&)> arrived,
               std::function<void()> failed = {}) {
        cancel();
        if (addresses.empty()) {
            if (failed) failed();
            return;
        }
        const std::vector<std::string> others(addresses.begin() + 1, addresses.end());
        loading = loader.sound(addresses.front(),
                               [this, others, arrived = std::move(arrived),
                                failed = std::move(failed)](const Result<Sound>& sound) {
                                   cancel();
                                   sound ? arrived(*sound) : start(others, arrived, failed);
                               });
    }

    void cancel() { loading.cancel(); }
    bool running() const { return bool(loading); }

private:
    Loader& loader;
    Handle loading;
};

}  // namespace vovo
