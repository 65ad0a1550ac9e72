// Fetches the chosen month's week data, or that of the three months that it reviews.
#pragma once

#include "core/WeekData.h"
#include "stage/Loader.h"

namespace vovo {

/// The files come one after the other, and the first that fails ends the chain.
class WeekDataLoader {
public:
    WeekDataLoader(Loader& loader, const SessionState& state, WeekData& data)
        : loader(loader), state(state), data(data) {}

    /// Empties the holders and drops an earlier chain.
    void FloadXmlStart();

    /// Both files of one month have arrived, even if the second cannot be read.
    Signal<> monthLoaded;
    /// The last file is in.
    Signal<> allLoaded;
    /// Files are still on their way: the chain has neither ended nor failed.
    bool busy() const { return onItsWay; }
    /// The chain is over, whole or cut short by a failure.
    Signal<> ended;

private:
    struct File {
        std::string address;
        std::optional<int> reviewSet;
        MonthHalf half;
    };

    void load(std::size_t index);

    Loader& loader;
    const SessionState& state;
    WeekData& data;
    std::vector<File> chain;
    bool onItsWay = false;
    Handle loading;
};

}  // namespace vovo
