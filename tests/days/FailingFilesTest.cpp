// Whole days with one file failing. For one day of each course, every file that the day asks for
// fails in turn, wherever it is asked for, and the day is played once for each, as the teacher of
// Teacher.h plays it. A step goes on past the file it misses, or waits on its loading display; the
// control bar stays above it, so that the learner can always leave; and once the learner has left
// a step, nothing of it is heard.
#include "Teacher.h"

namespace vovo {
namespace {

using enum StudyType;

struct Day {
    std::string_view name;
    Course::Choice choice;
    std::vector<std::string> settings;
};

/// The three courses, in three caption languages, on a tablet online and on the remote's device,
/// whose loading displays differ: online, a video step shows it until its video plays; a device
/// has no video apart from the lesson movie.
const Day days[] = {
    {"Level1",
     {.level = Level{1}, .month = 5, .lan = Language::kor, .day = total},
     {"productType=BtoC_online"}},
    {"Level1OnDevice", {.level = Level{1}, .month = 9, .day = total}, {"productType=BtoB_device"}},
    {"Level2",
     {.level = Level{2}, .month = 2, .week = 3, .day = total},
     {"productType=BtoB_device"}},
    {"STEP7",
     {.level = Level::step(7), .month = 3, .lan = Language::chi, .day = total},
     {"productType=BtoB_online"}},
};

/// The files of each day are shared out over this many tests, which run side by side.
constexpr int shares = 4;

std::vector<std::string> filesOf(const Day& day) {
    Course course(day.settings);
    course.openHome();
    Teacher teacher(course);
    course.openStepChoice(day.choice);
    teacher.playTheDay();
    for (const Teacher::Fault& fault : teacher.faults) {
        ADD_FAILURE() << "with every file: " << fault.scene << ": " << fault.what;
    }
    return teacher.files;
}

void playWithout(const Day& day, const std::string& failing) {
    SCOPED_TRACE(failing);
    Course course(day.settings);
    course.openHome();
    Teacher teacher(course);
    course.rig.transport.inject(failing, {.fail = true});
    course.openStepChoice(day.choice);
    teacher.playTheDay();
    EXPECT_FALSE(course.events("load", failing + " failed").empty()) << "it was never asked for";
    for (const Teacher::Fault& fault : teacher.faults) {
        ADD_FAILURE() << fault.scene << ": " << fault.what;
    }
}

class FailingFiles : public testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(FailingFiles, EachStepGoesOnOrWaitsOnItsLoadingDisplayAndFallsSilentWhenLeft) {
    const auto [dayIndex, share] = GetParam();
    const Day& day = days[dayIndex];
    const std::vector<std::string> files = filesOf(day);
    ASSERT_GT(files.size(), 10U);
    for (std::size_t each = share; each < files.size(); each += shares) {
        playWithout(day, files[each]);
    }
}

INSTANTIATE_TEST_SUITE_P(OneAtATime, FailingFiles,
                         testing::Combine(testing::Range(0, static_cast<int>(std::size(days))),
                                          testing::Range(0, shares)),
                         [](const testing::TestParamInfo<FailingFiles::ParamType>& info) {
                             return fmt::format("{}_{}of{}", days[std::get<0>(info.param)].name,
                                                std::get<1>(info.param) + 1, shares);
                         });

}  // namespace
}  // namespace vovo
