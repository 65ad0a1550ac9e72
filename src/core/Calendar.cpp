/*
 * Works out which month and weeks of content a step shows. Menu months are first turned into study
 * months by leaving out the review months; a review then walks over the earlier months pass by
 * pass. The passes from passCount and the numbers given to ReviewMonthRule agree only if both get
 * the same form.
 */
#include "core/Calendar.h"

#include <fmt/core.h>

namespace vovo {
namespace {

/// Every fourth menu month of an academy's year is a review month.
constexpr int monthsPerReview = reviewedMonths + 1;

/// A row of `ReviewRotation`.
struct Walk {
    // Two passes show weeks 1 and 2, then 3 and 4; a single pass shows only weeks 1 and 2.
    int passesPerMonth;
    bool fromCalendarMonth;
};

constexpr Walk walkOf(ReviewRotation form) {
    switch (form) {
        case ReviewRotation::sixPass: return {2, false};
        case ReviewRotation::threePass: return {1, false};
        case ReviewRotation::phonics: return {2, true};
    }
    return {1, false};
}

bool reviews(const SessionState& state) {
    return state.total_state && state.reviewChoice != ReviewChoice::none;
}

/// Set A is the oldest of the reviewed months, C the one just before `month`.
int monthOfSet(int month, int reviewSet) {
    // For month 2 the sets give -1, 0 and 1, hence the wrapping.
    return wrappedMonth(month - reviewedMonths + reviewSet);
}

}  // namespace

CourseMonth courseMonth(const SessionState& state, int menuMonth) {
    if (!state.isAcademy() || state.juniorState) return {menuMonth};
    // The 1 is taken off so that a review month does not count itself: month 4 has 0 before it,
    // while month 6 has 1 and is study month 5.
    const int reviewsBefore = (menuMonth - 1) / monthsPerReview;
    if (menuMonth % monthsPerReview == 0) return {std::nullopt, reviewsBefore};
    return {menuMonth - reviewsBefore, reviewsBefore};
}

std::string weekLabel(int studyMonth, int week) {
    return fmt::format("{} - {}", studyMonth, week);
}

int FchangeMonth(const SessionState& state, int month) {
    if (!state.isAcademy() || state.juniorState) return month;
    return wrappedMonth(month - state.review_month_minus);
}

bool isReviewMonth(const SessionState& state) {
    // Outside an academy, and for juniors, there is always a study month, so the answer is no.
    return !state.inCollectionRun() &&
           !courseMonth(state, menuMonthOf(state.choiceMonth)).studyMonth;
}

int reviewedMonth(const SessionState& state, int reviewSet) {
    return monthOfSet(FchangeMonth(state, state.choiceMonth), reviewSet);
}

int passCount(const SessionState& state, ReviewRotation form) {
    if (!reviews(state)) return 1;
    // With two passes a month, ALL makes 6 and a single set 2.
    return walkOf(form).passesPerMonth *
           (state.reviewChoice == ReviewChoice::ALL ? reviewedMonths : 1);
}

ContentPass ReviewMonthRule(const SessionState& state, ReviewRotation form, int reviewNum) {
    const Walk walk = walkOf(form);
    const int month =
        walk.fromCalendarMonth ? state.choiceMonth : FchangeMonth(state, state.choiceMonth);
    // The answer when there is no review, and for a number outside its passes.
    const ContentPass plain{month, halfOfWeek(state.choiceWeekNum), std::nullopt};
    if (!reviews(state) || reviewNum < 1) return plain;

    const int pass = reviewNum - 1;
    // In sixPass with ALL, number 4 is pass 3: set 1, the middle month, and its second half. For a
    // single choice the subtraction needs A, B and C to be consecutive in the enumeration.
    const int set = state.reviewChoice == ReviewChoice::ALL
                        ? pass / walk.passesPerMonth
                        : static_cast<int>(state.reviewChoice) - static_cast<int>(ReviewChoice::A);
    // Reached under ALL by number 7 of sixPass, whose set would be 3.
    if (set >= reviewedMonths) return plain;
    const bool secondHalf = pass % walk.passesPerMonth == 1;
    return {monthOfSet(month, set), secondHalf ? MonthHalf::weeks34 : MonthHalf::weeks12, set};
}

}  // namespace vovo
