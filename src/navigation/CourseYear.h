// How the menus number the months. The course year begins in March, which is menu month 1.
#pragma once

#include <fmt/core.h>

#include "core/SessionState.h"

namespace vovo {

constexpr int calendarMonthOf(int menuMonth) {
    return (menuMonth + 1) % 12 + 1;
}

constexpr int menuMonthOf(int calendarMonth) {
    return (calendarMonth + 9) % 12 + 1;
}

struct CourseMonth {
    /// The number that the learner knows it by; nothing for a review month.
    std::optional<int> studyMonth;
    int reviewsBefore = 0;
};

/// In an academy's kindergarten levels, every fourth month reviews the three before it.
inline CourseMonth courseMonth(const SessionState& state, int menuMonth) {
    if (!state.isAcademy() || state.juniorState) return {menuMonth};
    const int reviewsBefore = (menuMonth - 1) / 4;
    if (menuMonth % 4 == 0) return {std::nullopt, reviewsBefore};
    return {menuMonth - reviewsBefore, reviewsBefore};
}

inline std::string weekLabel(int studyMonth, int week) {
    return fmt::format("{} - {}", studyMonth, week);
}

}  // namespace vovo
