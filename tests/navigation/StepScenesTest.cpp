#include "course/Course.h"
#include "navigation/StepScene.h"

namespace vovo {
namespace {

TEST(StepScenes, EverySceneOpens) {
    for (const StepScene& row : stepScenes()) {
        Course course;
        course.openStep({}, toString(row.scene));
        EXPECT_TRUE(course.shell.isOn(toString(row.scene), row.layout.main));
    }
}

}  // namespace
}  // namespace vovo
