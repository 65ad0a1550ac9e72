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
    const int month = FchangeMonth(state, state.choiceMonth);
    if (state.total_state) {
        for (const int set : {0, 1, 2}) addMonth(month - 3 + set, set);
    } else {
        addMonth(month, std::nullopt);
    }
    load(0);
}

void WeekDataLoader::load(std::size_t index) {
    const TextDecoding mode = state.juniorState ? loader.textDecoding : TextDecoding::unicode;
    loading = loader.load<XmlElement>(
        chain[index].address,
        [mode](const Bytes& file) { return parseXml(decodeText(file, mode)); },
        [this, index](Result<XmlElement> document) {
            if (!document) return;
            const MonthHalf half = chain[index].half;
            const bool last = index + 1 == chain.size();
            data.holder(chain[index].reviewSet, half) = std::move(*document);
            if (!last) load(index + 1);
            if (half == MonthHalf::weeks34) monthLoaded();
            if (last) allLoaded();
        });
}

}  // namespace vovo
