/*
 * Plays musical stories, either the chosen one alone or a run through the review's months, with
 * the month and the story both worked out from one pass number.
 */
#include "core/ContentPaths.h"
#include "steps/common/Programme.h"

namespace vovo {
namespace {

// The passes are the stories of the run's months, counted through: 5 is the second month's first.
constexpr int storiesPerMonth = 4;

int firstStory(SessionState& state) {
    // Read before totalStory is set below: when only total_state is on, the run begins at the
    // chosen week's story rather than at 1.
    const int story = state.totalStory ? 1 : state.choiceWeekNum;
    if (state.total_state) state.totalStory = true;
    return story;
}

LessonPass describeStory(MainShell& shell, const Lesson& /*lesson*/, int pass) {
    // Pass 7 gives reviewNum 6 / 4 + 1 = 2 and lotationNum 6 % 4 + 1 = 3, the third story of the
    // second month.
    const int reviewNum = (pass - 1) / storiesPerMonth + 1;
    const int lotationNum = (pass - 1) % storiesPerMonth + 1;
    ContentPass content = ReviewMonthRule(shell.state, ReviewRotation::threePass, reviewNum);
    content.folderName = halfOfWeek(lotationNum);

    const std::string name = fmt::format("Musical_Story_{}_{}", content.nMonth, lotationNum);
    const std::string folder = fmt::format(
        "{}/04_Musical_Story_{}", monthHalfFolder(shell.state.choiceLevel, content), lotationNum);
    return {.files = {folder, name, name},
            .lines = readItems(shell.weekData.holder(content), "Musical_Story",
                               weekInHalf(lotationNum), Language::kor)};
}

bool hasNextStory(SessionState& state, int pass) {
    return state.totalStory && pass < storiesPerMonth * passCount(state, ReviewRotation::threePass);
}

}  // namespace

const Programme musicalStories{firstStory, describeStory, hasNextStory};

}  // namespace vovo
