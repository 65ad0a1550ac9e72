#include "core/Calendar.h"

namespace vovo {
namespace {

constexpr int reviewedMonths = 3;

int wrapped(int month) {
    return month > 0 ? month : month + 12;
}

int passesPerMonth(ReviewRotation form) {
    return form == ReviewRotation::sixPass ? 2 : 1;
}

bool reviews(const SessionState& state) {
    return state.total_state && state.reviewChoice != ReviewChoice::none;
}

}  // namespace

int FchangeMonth(const SessionState& state, int month) {
    if (!state.isAcademy() || state.juniorState) return month;
    return wrapped(month - state.review_month_minus);
}

bool isReviewMonth(const SessionState& state) {
    const int month = state.choiceMonth;
    return state.isAcademy() && !state.inCollectionRun() && !state.juniorState &&
           (month == 6 || month == 10 || month == 2);
}

int reviewedMonth(const SessionState& state, int reviewSet) {
    return wrapped(FchangeMonth(state, state.choiceMonth) - reviewedMonths + reviewSet);
}

int passCount(const SessionState& state, ReviewRotation form) {
    if (!reviews(state)) return 1;
    return passesPerMonth(form) * (state.reviewChoice == ReviewChoice::ALL ? reviewedMonths : 1);
}

ContentPass ReviewMonthRule(const SessionState& state, ReviewRotation form, int reviewNum) {
    const ContentPass plain{FchangeMonth(state, state.choiceMonth), halfOfWeek(state.choiceWeekNum),
                            std::nullopt};
    if (!reviews(state) || reviewNum < 1) return plain;

    const int pass = reviewNum - 1;
    const int set = state.reviewChoice == ReviewChoice::ALL
                        ? pass / passesPerMonth(form)
                        : static_cast<int>(state.reviewChoice) - static_cast<int>(ReviewChoice::A);
    if (set >= reviewedMonths) return plain;
    const bool secondHalf = pass % passesPerMonth(form) == 1;
    return {reviewedMonth(state, set), secondHalf ? MonthHalf::weeks34 : MonthHalf::weeks12, set};
}

}  // namespace vovo
