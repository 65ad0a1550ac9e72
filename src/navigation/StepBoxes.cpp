/*
 * Sets up the step-choice panel for one course and day part and moves its focus. The constructor
 * picks the scene list and turns the panel, then fills and wires a box for each step. Later
 * FsetStudyBox marks one box, and boxAfterKey works out which one an arrow key leads to.
 */
#include "navigation/StepBoxes.h"

#include "navigation/MenuLook.h"
#include "navigation/StepScene.h"

namespace vovo {
namespace {

// Junior day A shares the frame of the junior total, as it shares its list.
std::string_view panelFrame(CourseKind course, DayPart part) {
    const auto byDay = [part](const char* dayA, const char* dayB, const char* total) {
        if (part == DayPart::Day_A_Ary) return dayA;
        return part == DayPart::Day_B_Ary ? dayB : total;
    };
    switch (course) {
        case CourseKind::singAndDance: return byDay("level_1_135", "level_1_24", "level_1_all");
        case CourseKind::junior: return byDay("STEP5_level_1", "STEP5_level_1_24", "STEP5_level_1");
        case CourseKind::storyAndPlay: break;
    }
    return byDay("level_234_day_135", "level_234_day_24", "level_234_all");
}

}  // namespace

// Left and Right wrap around, while Up and Down stay put where there is no box to reach. With 8
// boxes a row is 4, so Down leads from 3 to 7 and Up from 6 to 2.
int boxAfterKey(int box, int len, int code) {
    const int row = len / 2;
    switch (code) {
        case key::left: return box == 1 ? len : box - 1;
        case key::right: return box == len ? 1 : box + 1;
        case key::up: return box > row ? box - row : box;
        case key::down: return box + row <= len ? box + row : box;
        default: return box;
    }
}

StepBoxes::StepBoxes(Clip& panel, const SessionState& state, const std::function<void(int)>& chosen)
    : panel(panel), state(state) {
    const CourseKind course = courseOf(state.choiceLevel);
    const DayPart part = dayPartOf(state.studyType);
    list = sceneList(course, part);
    panel.gotoAndStop(panelFrame(course, part));

    for (int n = 1; n <= len(); ++n) {
        // In a list that begins with the intro, box 1 shows the second entry, so the intro gets no
        // box.
        const StepScene& step = stepScene(list[placeOfStep(list, n) - 1]);
        Clip& box = numbered(panel, "step_A", n);
        box.clip("picture_mc").gotoAndStop(1, toString(step.scene));
        showLabelsIn(box, state.choiceLan);
        const bool chinese = state.choiceLan == Language::chi;
        box.text("step_title_mc.txt")
            .setText(std::string(chinese ? step.chineseTitle : step.title));
        wiring += box.onPress([chosen, n] { chosen(n); });
    }
}

void StepBoxes::FsetStudyBox(int focused) {
    if (state.isTablet()) return;
    for (int n = 1; n <= len(); ++n) numbered(panel, "step_A", n).gotoAndStop(n == focused ? 2 : 1);
}

}  // namespace vovo
