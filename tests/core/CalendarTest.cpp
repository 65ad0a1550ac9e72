#include "core/Calendar.h"

#include <fmt/format.h>

#include "support/Expect.h"

namespace vovo {
namespace {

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
    return fmt::format("{}-{}:{}", pass.nMonth, toString(pass.folderName),
                       pass.reviewSet ? "ABC"[*pass.reviewSet] : '-');
}

TEST(Calendar, TheAcademyYearStudiesMonthsThreeToElevenAndReviewsEachThree) {
    std::vector<int> studied;
    std::vector<int> reviews;
    for (int menuMonth = 1; menuMonth <= 12; ++menuMonth) {
        const SessionState state = academyMonth((menuMonth + 1) % 12 + 1, (menuMonth - 1) / 4);
        (state.total_state ? reviews : studied).push_back(FchangeMonth(state, state.choiceMonth));
    }
    EXPECT_THAT(studied, testing::ElementsAre(3, 4, 5, 6, 7, 8, 9, 10, 11));
    EXPECT_THAT(reviews, testing::ElementsAre(6, 9, 12));
}

TEST(Calendar, OnlyTheKindergartenCourseOfAnAcademyLagsAndReviews) {
    SessionState elementary = academyMonth(10, 1);
    elementary.juniorState = true;
    SessionState school = academyMonth(10, 1);
    school.orgMode = OrgMode::none;
    for (const SessionState& state : {elementary, school}) {
        EXPECT_FALSE(isReviewMonth(state));
        EXPECT_EQ(FchangeMonth(state, 10), 10);
    }
    SessionState collection = academyMonth(6, 0);
    collection.storageState = StorageState::song;
    EXPECT_FALSE(isReviewMonth(collection));
}

TEST(Calendar, AStepWalksThroughTheReviewedMonths) {
    using enum ReviewChoice;
    using enum ReviewRotation;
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
    };
    for (const auto& [month, minus, choice, form, expected] : cases) {
        const SessionState state = academyMonth(month, minus, choice);
        std::vector<std::string> passes;
        for (int pass = 1; pass <= passCount(state, form); ++pass) {
            passes.push_back(described(ReviewMonthRule(state, form, pass)));
        }
        EXPECT_EQ(fmt::format("{}", fmt::join(passes, " ")), expected);
    }
    for (const int strayPass : {0, 7}) {
        EXPECT_EQ(described(ReviewMonthRule(academyMonth(6, 0, ALL), sixPass, strayPass)),
                  "6-34:-");
    }
}

}  // namespace
}  // namespace vovo
