/*
 * Lists the files to fetch, two for each month, and then loads them one at a time: each document
 * that arrives is stored and starts the next load.
 */
#include "core/WeekDataLoader.h"

#include "core/ContentPaths.h"

namespace vovo {

void WeekDataLoader::FloadXmlStart() {
    data = {};
    chain.clear();
    const auto addMonth = [this](int month, std::optional<int> reviewSet) {
        for (const MonthHalf half : {MonthHalf::weeks12, MonthHalf::weeks34}) {
            const std::string folder = monthHalfFolder(state.choiceLevel, month, half);
            chain.push_back({contentRoot(state) + folder + "/data.xml", reviewSet, half});
        }
    };
    if (state.total_state) {
        for (int set = 0; set < reviewedMonths; ++set) addMonth(reviewedMonth(state, set), set);
    } else {
        addMonth(FchangeMonth(state, state.choiceMonth), std::nullopt);
    }
    // Set before the first load, so that `busy()` is already true when that load reports.
    onItsWay = true;
    load(0);
}

void WeekDataLoader::load(std::size_t index) {
    const TextDecoding mode = state.juniorState ? loader.textDecoding : TextDecoding::unicode;
    // Shared by the two callbacks and set before parsing, which tells a file that came but could
    // not be read from one that never came.
    const auto arrived = std::make_shared<bool>(false);
    loading = loader.load<XmlElement>(
        chain[index].address,
        [mode, arrived](const Bytes& file) {
            *arrived = true;
            return parseXml(decodeText(file, mode));
        },
        [this, index, arrived](Result<XmlElement> document) {
            const MonthHalf half = chain[index].half;
            const bool last = index + 1 == chain.size();
            if (document) data.holder(chain[index].reviewSet, half) = std::move(*document);
            if (document && !last) load(index + 1);
            // The second half is always listed after the first, so its arrival completes the
            // month.
            if (*arrived && half == MonthHalf::weeks34) monthLoaded();
            if (document && last) allLoaded();
            if (!document || last) {
                // Cleared before `ended` is sent, so its listeners find `busy()` false; those of
                // `allLoaded` still find it true.
                onItsWay = false;
                ended();
            }
        });
}

}  // namespace vovo
