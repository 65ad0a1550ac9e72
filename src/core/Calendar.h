// The course year: how its months are numbered, which month's content a choice means, and what a
// review month replays. Every other place asks these; none counts months of its own.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/SessionState.h"

namespace vovo {

inline constexpr int monthsInYear = 12;
/// A review month replays this many months before it, as the review sets "A" (the oldest) to "C".
inline constexpr int reviewedMonths = 3;

/// A month counted on past December or back before January, as a calendar month: 13 is January,
/// 0 is December.
constexpr int wrappedMonth(int month) {
    return (month % monthsInYear + monthsInYear - 1) % monthsInYear + 1;
}

/// The menus count the course year from March: menu month 1 is March, 12 is February.
constexpr int calendarMonthOf(int menuMonth) {
    return wrappedMonth(menuMonth + 2);
}

/// Also for a month counted on past December.
constexpr int menuMonthOf(int calendarMonth) {
    return wrappedMonth(calendarMonth - 2);
}

/// A month of the course year as the menus show it.
struct CourseMonth {
    /// The number that the learner knows it by; nothing for a review month.
    std::optional<int> studyMonth;
    /// How many review months came before it: as much does its content lag behind the calendar.
    int reviewsBefore = 0;
};

/// In an academy's kindergarten levels, every fourth month reviews the three before it.
CourseMonth courseMonth(const SessionState& state, int menuMonth);

/// "5 - 1": a week as the menus name it.
std::string weekLabel(int studyMonth, int week);

/// A month's content is kept in two halves.
enum class MonthHalf { weeks12, weeks34 };

constexpr auto textsOf(MonthHalf) {
    return std::array{"12", "34"};
}

constexpr MonthHalf halfOfWeek(int week) {
    return week <= 2 ? MonthHalf::weeks12 : MonthHalf::weeks34;
}

/// Which of a half's two weeks it is: 0 or 1.
constexpr int weekInHalf(int week) {
    return (week + 1) % 2;
}

/// The content month of a calendar month. In the academy's year it lags behind.
int FchangeMonth(const SessionState& state, int month);

/// Whether the chosen calendar month replays the three before it.
bool isReviewMonth(const SessionState& state);

/// The content month of a reviewed month, from 0 (set A, the oldest) to 2.
int reviewedMonth(const SessionState& state, int reviewSet);

/// How a step walks through the reviewed months: two passes for each, one for each half, or just
/// one. A merging step reads all holders in one pass (`WeekData::mergedItems`).
enum class ReviewRotation {
    sixPass,
    threePass,
    /// The phonics step's: as `sixPass`, but its movies are named by the calendar month, so its
    /// months count back from the chosen calendar month rather than from the content month.
    phonics,
};

/// What one pass of a step plays.
struct ContentPass {
    /// The month in the paths of its media.
    int nMonth;
    MonthHalf folderName;
    /// The reviewed month, from 0 (set A, the oldest) to 2; nothing outside a review.
    std::optional<int> reviewSet;

    bool operator==(const ContentPass&) const = default;
};

/// How many passes a step of that form makes: 1 outside a review month.
int passCount(const SessionState& state, ReviewRotation form);

/// The review rotation and the review-month rule, for the pass `reviewNum`, counted from 1. A pass
/// beyond those of "ALL" reviews nothing.
ContentPass ReviewMonthRule(const SessionState& state, ReviewRotation form, int reviewNum);

}  // namespace vovo
