// The elementary steps take one half of a week's items.
#pragma once

#include "core/ContentPaths.h"
#include "core/WeekData.h"

namespace vovo {

struct HalfList {
    std::vector<LessonItem> items;
    /// Where the first of them stands in the whole week's list, from 0.
    int start_idx_num = 0;
};

/// Half 0 is the larger one of an odd list.
inline HalfList HalfListSplit(const std::vector<LessonItem>& week, int stepEle_sub_num) {
    const int middle = (static_cast<int>(week.size()) + 1) / 2;
    if (stepEle_sub_num == 0) return {{week.begin(), week.begin() + middle}, 0};
    return {{week.begin() + middle, week.end()}, middle};
}

/// The chosen week's half of a family, such as "patterns".
inline HalfList chosenHalf(const SessionState& state, WeekData& data, std::string_view family) {
    const int week = state.choiceWeekNum;
    return HalfListSplit(
        readItems(data.holder(std::nullopt, halfOfWeek(week)), family, weekInHalf(week)),
        state.stepEle_sub_num);
}

/// The folder of the chosen week's media for a step folder such as "01_Word".
inline std::string elementaryWeekFolder(const SessionState& state, std::string_view stepFolder) {
    const int week = state.choiceWeekNum;
    return fmt::format("{}{}/{}_{}", elementaryRoot(state),
                       monthHalfFolder(state.choiceLevel, state.choiceMonth, halfOfWeek(week)),
                       stepFolder, week);
}

}  // namespace vovo
