/*
 * Checks the month arithmetic of the course: menu months against calendar months, the academy's
 * review months, and the content that each pass of a step plays. The tests set up a SessionState,
 * mostly through academyMonth, and compare the rules' answers with tables written out by hand.
 * Passes are turned into short texts first, so that a whole walk through a review can be compared
 * as one string.
 */
#include "core/Calendar.h"

#include <fmt/format.h>

#include "support/Expect.h"

namespace vovo {
namespace {

// The week is fixed at 3, and the passes expected outside a review are of the 34 half. total_state
// is set last because isReviewMonth reads the fields filled in before it.
SessionState academyMonth(int month, int minus, ReviewChoice choice = ReviewChoice::none) {
    SessionState state;
    state.orgMode = OrgMode::ACA;
    state.choiceMonth = month;
    state.choiceWeekNum = 3;
    state.review_month_minus = minus;
    state.reviewChoice = choice;
    state.total_state = isReviewMonth(state);
    return state;
}

/// Such as "3-12:A" for a pass over the first half of month 3, which is review set A.
std::string described(const ContentPass& pass) {
    // The review set is an index from 0 to 2 into the three letters. A pass without a set gets a
    // dash, as in "9-34:-".
    return fmt::format("{}-{}:{}", pass.nMonth, toString(pass.folderName),
                       pass.reviewSet ? "ABC"[*pass.reviewSet] : '-');
}

// Menu month 1 is March and menu month 12 is February. Both directions are checked for all twelve
// months, so the two functions must be inverses of each other.
TEST(Calendar, TheMenusCountTheYearFromMarch) {
    const int calendarMonths[] = {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1, 2};
    for (int menuMonth = 1; menuMonth <= 12; ++menuMonth) {
        const int month = calendarMonths[menuMonth - 1];
        EXPECT_EQ(calendarMonthOf(menuMonth), month) << menuMonth;
        EXPECT_EQ(menuMonthOf(month), menuMonth) << month;
    }
    // Months counted on past December, or back before January.
    EXPECT_EQ(menuMonthOf(13), 11);
    EXPECT_EQ(menuMonthOf(14), 12);
    // Months are wrapped by whole years: 13 - 12 = 1, and -3 + 12 = 9.
    for (const auto& [counted, month] : {std::pair{13, 1}, {14, 2}, {0, 12}, {-1, 11}, {-3, 9}}) {
        EXPECT_EQ(wrappedMonth(counted), month) << counted;
    }
}

TEST(Calendar, TheAcademyYearStudiesNineMonthsAndReviewsEachThree) {
    const struct {
        int menuMonth;
        /// 0 for a review month.
        int studyMonth;
        // The number of review months already passed. It goes in as review_month_minus and must
        // come back as reviewsBefore.
        int minus;
        // The calendar month less the reviews before it, wrapped into the year. Menu month 11 is
        // January: 1 - 2 = -1, which is month 11.
        int contentMonth;
    } months[] = {
        {1, 1, 0, 3}, {2, 2, 0, 4}, {3, 3, 0, 5}, {4, 0, 0, 6},   {5, 4, 1, 6},   {6, 5, 1, 7},
        {7, 6, 1, 8}, {8, 0, 1, 9}, {9, 7, 2, 9}, {10, 8, 2, 10}, {11, 9, 2, 11}, {12, 0, 2, 12},
    };
    for (const auto& [menuMonth, studyMonth, minus, contentMonth] : months) {
        SCOPED_TRACE(menuMonth);
        const SessionState state = academyMonth(calendarMonthOf(menuMonth), minus);
        const CourseMonth course = courseMonth(state, menuMonth);
        // A review month has no study month, and value_or turns that into the table's 0.
        EXPECT_EQ(course.studyMonth.value_or(0), studyMonth);
        EXPECT_EQ(course.reviewsBefore, minus);
        EXPECT_EQ(state.total_state, studyMonth == 0);
        EXPECT_EQ(FchangeMonth(state, state.choiceMonth), contentMonth);
    }
}

// Both states carry a minus of 1, which would turn October's content into month 9 for an academy's
// kindergarten course. Here it must be ignored, and month 10 stays 10.
TEST(Calendar, OnlyTheKindergartenCourseOfAnAcademyLagsAndReviews) {
    SessionState elementary = academyMonth(10, 1);
    elementary.juniorState = true;
    SessionState school = academyMonth(10, 1);
    school.orgMode = OrgMode::none;
    for (const SessionState& state : {elementary, school}) {
        EXPECT_FALSE(isReviewMonth(state));
        EXPECT_EQ(FchangeMonth(state, 10), 10);
        for (int menuMonth = 1; menuMonth <= 12; ++menuMonth) {
            EXPECT_EQ(courseMonth(state, menuMonth).studyMonth, menuMonth);
            EXPECT_EQ(courseMonth(state, menuMonth).reviewsBefore, 0);
        }
    }
    // June with no review before it is a review month for the academy, so the storage state alone
    // makes the answer false here.
    SessionState collection = academyMonth(6, 0);
    collection.storageState = StorageState::song;
    EXPECT_FALSE(isReviewMonth(collection));
}

TEST(Calendar, AStepWalksThroughTheReviewedMonths) {
    using enum ReviewChoice;
    using enum ReviewRotation;
    // A review covers the three months before the content month, as sets A, B and C. February with
    // a minus of 2 has content month 12, so its sets are months 9, 10 and 11. sixPass plays both
    // halves of each month and threePass only the first; a single choice keeps just its own set.
    // Outside a review there is one pass, without a set.
    const struct {
        int month;
        int minus;
        ReviewChoice choice;
        ReviewRotation form;
        std::string passes;
    } cases[] = {
        {6, 0, ALL, sixPass, "3-12:A 3-34:A 4-12:B 4-34:B 5-12:C 5-34:C"},
        {10, 1, ALL, threePass, "6-12:A 7-12:B 8-12:C"},
        {2, 2, A, threePass, "9-12:A"},
        {2, 2, B, sixPass, "10-12:B 10-34:B"},
        {2, 2, C, sixPass, "11-12:C 11-34:C"},
        {2, 0, ALL, threePass, "11-12:A 12-12:B 1-12:C"},
        {10, 0, ALL, threePass, "7-12:A 8-12:B 9-12:C"},
        {10, 1, none, sixPass, "9-34:-"},
        {1, 2, ALL, sixPass, "11-34:-"},
        // The phonics movies go by the calendar month, and so does the phonics step's review.
        {6, 0, ALL, phonics, "3-12:A 3-34:A 4-12:B 4-34:B 5-12:C 5-34:C"},
        {10, 1, ALL, phonics, "7-12:A 7-34:A 8-12:B 8-34:B 9-12:C 9-34:C"},
        {2, 2, B, phonics, "12-12:B 12-34:B"},
        {2, 2, C, phonics, "1-12:C 1-34:C"},
        {7, 1, ALL, phonics, "7-34:-"},
    };
    for (const auto& [month, minus, choice, form, expected] : cases) {
        const SessionState state = academyMonth(month, minus, choice);
        std::vector<std::string> passes;
        // Passes are numbered from 1, and passCount is the last valid number.
        for (int pass = 1; pass <= passCount(state, form); ++pass) {
            passes.push_back(described(ReviewMonthRule(state, form, pass)));
        }
        EXPECT_EQ(fmt::format("{}", fmt::join(passes, " ")), expected);
    }
    // 0 and 7 lie just outside the six passes of this review. Such a number falls back to the
    // month itself, without a set.
    for (const int strayPass : {0, 7}) {
        EXPECT_EQ(described(ReviewMonthRule(academyMonth(6, 0, ALL), sixPass, strayPass)),
                  "6-34:-");
    }
}

}  // namespace
}  // namespace vovo
