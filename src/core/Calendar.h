// The course year: which month's content a choice means, and what a review month replays.
#pragma once

#include <optional>

#include "core/SessionState.h"

namespace vovo {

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

/// How a step walks through the review holders: two passes for each reviewed month, one for each
/// half, or just one. A merging step reads all holders in one pass (`WeekData::mergedItems`).
enum class ReviewRotation { sixPass, threePass };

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
