/*
 * Holds the shell on the day menu until one choice is made by key, click or finished loading, then
 * records it in the session state and lets the shell play on. The constructor converts the month,
 * starts the load and wires the inputs; chooseDay ends them all.
 */
#include "navigation/DayMenu.h"

#include "core/Calendar.h"
#include "navigation/MenuLook.h"

namespace vovo {
namespace {

constexpr int days = 5;

}  // namespace

DayMenu::DayMenu(MainShell& shell, ControlBar& bar)
    : shell(shell), state(shell.state), bar(bar), day_set_mc(shell.clip.clip("day_set_mc")) {
    // The shell stays on this frame until chooseDay, or a phonics unit, plays it on.
    shell.clip.stop();
    enterCalendarMonth();
    shell.weekDataLoader.FloadXmlStart();
    showLabelsIn(day_set_mc, state.choiceLan);
    hideKeyHintsOnTablet(day_set_mc, state);

    choosing += shell.stage.keys.hold("FchoiceType", [this](int code) { FchoiceType(code); });
    choosing += day_set_mc.child("allplay_btn").onClick([this] { chooseDay({}); });
    for (int day = 1; day <= days; ++day) {
        choosing += numbered(day_set_mc, "day", day).onClick([this, day] { chooseDay(day); });
    }
    if (state.inCollectionRun()) {
        // Choosing also drops the listener for ended below, so an end reported after a full load
        // no longer leads back.
        choosing += shell.weekDataLoader.allLoaded.connect([this] { chooseDay({}); });
        // Unless all of it came, the week has nothing to play: back to the list, as Back would.
        choosing += shell.weekDataLoader.ended.connect([this] { this->bar.Fmain(); });
    }

    // No day is asked for here. This must follow the wiring, because chooseDay can only cancel
    // handles that are already in choosing.
    if (state.orgType == OrgType::persnol) chooseDay({});
    // A phonics unit brings its own words, so nothing waits for the week's data.
    if (state.phonicsState) shell.clip.play();
}

void DayMenu::enterCalendarMonth() {
    // Not repeatable: menu month 11 becomes 1, January, but a second pass would make that 3.
    // Whoever returns to this menu must restore the menu month first.
    state.choiceMonth = calendarMonthOf(state.choiceMonth);
    state.cLevel = state.choiceLevel.folder();
    state.total_state = isReviewMonth(state);
    state.studyType = StudyType::day;
    state.dayPartStr = DayPart::none;
    state.nowStudyNum = 0;
    state.playOnePartState = false;
}

void DayMenu::chooseDay(std::optional<int> day) {
    // Comes first so that no second key, click or load event can choose again.
    choosing.cancel();
    day_set_mc.hide();
    shell.sessionLog.FtodayCurri(state.choiceLan, state.choiceLevel,
                                 FchangeMonth(state, state.choiceMonth), state.choiceWeekNum, day);
    if (!day) {
        state.studyType = StudyType::total;
        state.dayPartStr = DayPart::Total;
    } else if (*day % 2 == 1) {
        state.studyType = StudyType::day_A;
        state.dayPartStr = DayPart::Day_A_Ary;
    } else {
        state.studyType = StudyType::day_B;
        state.dayPartStr = DayPart::Day_B_Ary;
    }
    shell.clip.play();
}

void DayMenu::FchoiceType(int code) {
    shell.clip.text("key_txt").setText(std::to_string(code));
    // A key that is no digit counts as 0, which no branch below accepts. Digit 6 stands for all
    // days.
    const int digit = key::digitOf(code).value_or(0);
    if (key::isBack(code)) {
        bar.Fmain();
    } else if (digit == days + 1) {
        chooseDay({});
    } else if (1 <= digit && digit <= days) {
        chooseDay(digit);
    }
}

}  // namespace vovo
