/*
 * Attaches a new menu to its clip each time the main timeline reaches that menu's frame, and keeps
 * what must outlast a single menu: the home screen's memory, the course titles and the study box
 * number. The month, day and return frames also redraw the stage, and the last two the heading,
 * from the choices that earlier menus left in the session state.
 */
#include "navigation/Menus.h"

#include <fmt/format.h>

#include "core/Calendar.h"
#include "navigation/DayMenu.h"
#include "navigation/MonthMenu.h"
#include "navigation/StepChoice.h"

namespace vovo {
namespace {

// All elementary levels share this frame of stage_mc; a kindergarten level uses its own number.
constexpr int elementaryStage = 5;

}  // namespace

Menus::Menus(MainShell& shell, ControlBar& bar)
    : shell(shell), state(shell.state), titles(*shell.stage.art) {
    onFrame(mainFrame::levelMenu, [this, &shell, &bar] {
        shell.clip.clip("choice_step_mc").attach<LevelMenu>(shell, bar, home, titles);
    });
    onFrame(mainFrame::monthMenu, [this, &shell, &bar] {
        showCourseStage();
        shell.clip.clip("choice_month_btn_set_mc").attach<MonthMenu>(shell, bar);
    });
    onFrame(mainFrame::dayMenu, [this, &shell, &bar] {
        // The step choice receives this number on its own frame, so passing the day menu again
        // starts it from box 1.
        choiceStudyBoxNum = 1;
        shell.clip.clip("day_set_mc").attach<DayMenu>(shell, bar);
        showHeading();
    });
    onFrame(mainFrame::returnPoint, [this] {
        state.dayPartStr = DayPart::Total;
        showHeading();
    });
    onFrame(mainFrame::stepChoice, [this, &shell, &bar] {
        shell.clip.clip("choice_step_set_mc").attach<StepChoice>(shell, bar, choiceStudyBoxNum);
    });
}

void Menus::onFrame(int frame, Node::Listener script) {
    wiring += shell.clip.onFrame(mainScene, frame, std::move(script));
}

void Menus::showCourseStage() {
    const Level level = state.choiceLevel;
    shell.loading_mc.hide();
    shell.clip.clip("stage_mc").gotoAndStop(level.elementary ? elementaryStage : level.number);

    Clip& black_wall_mc = shell.clip.clip("black_wall_mc");
    // Song, dance and phonics runs pass the month menu without a choice, behind this wall. Phonics
    // hides its inner part.
    black_wall_mc.setVisible(state.inCollectionRun() || state.phonicsState);
    black_wall_mc.child("black_in").setVisible(!state.phonicsState);
}

void Menus::showHeading() {
    showCourseStage();
    shell.clip.text("title_txt").setText(choiceTitle());
    shell.clip.text("level_txt").setText(levelStr());
}

std::string Menus::choiceTitle() const {
    if (!state.total_state) {
        return titles.bookName(state.choiceLevel, FchangeMonth(state, state.choiceMonth));
    }
    // "Month 1, Month 2, Month 3": the study months of the menu months that it reviews.
    const int menuMonth = menuMonthOf(state.choiceMonth);
    std::vector<std::string> months;
    for (int set = 0; set < reviewedMonths; ++set) {
        // The last set is the menu month just before the chosen one: a review at menu month 4 ends
        // with month 3.
        const auto studyMonth = courseMonth(state, menuMonth - reviewedMonths + set).studyMonth;
        months.push_back(fmt::format("Month {}", studyMonth.value_or(0)));
    }
    return fmt::to_string(fmt::join(months, ", "));
}

std::string Menus::levelStr() const {
    // A menu month without a study month is a review month and has no week label.
    const auto studyMonth = courseMonth(state, menuMonthOf(state.choiceMonth)).studyMonth;
    return studyMonth ? weekLabel(*studyMonth, state.choiceWeekNum) : "Review";
}

}  // namespace vovo
