/*
 * Takes a month and then a week, by pointer or remote key, and plays the main timeline on once
 * both are in the session state. FchoiceMonth fills and shows the week popup, and FchoiceWeekNum
 * ends the visit; a month without a study month goes straight from the first to the second. Keys
 * belong to the popup while it shows and to the months otherwise. In a collection run or phonics
 * mode the constructor plays on by itself.
 */
#include "navigation/MonthMenu.h"

#include <algorithm>

#include "core/Calendar.h"
#include "navigation/MenuLook.h"

namespace vovo {
namespace {

constexpr int months = 12;
constexpr int weeks = 4;

namespace monthFrame {
constexpr int open = 1;
constexpr int highlighted = 2;
constexpr int locked = 5;
}  // namespace monthFrame

constexpr Color normalTf{0x585858};
constexpr Color overTf{0xFFA538};

Clip& courseFace(MainShell& shell) {
    Clip& layouts = shell.clip.clip("choice_month_btn_set_mc");
    // Each clip goes to its frame before a child is taken from it, because a frame change can
    // replace the children.
    layouts.gotoAndStop(shell.state.isAcademy() ? 2 : 1);
    Clip& face = layouts.clip("mc");
    face.gotoAndStop(shell.state.choiceLevel.number);
    return face;
}

}  // namespace

MonthMenu::MonthMenu(MainShell& shell, ControlBar& bar)
    : shell(shell),
      state(shell.state),
      bar(bar),
      face(courseFace(shell)),
      num_mc(shell.clip.clip("num_mc")),
      keys(
          shell.stage.keys.hold("FchoiceMonth_key", [this](int code) { FchoiceMonth_key(code); })) {
    shell.clip.stop();
    state.cLevel = 0;
    state.total_state = false;
    state.review_month_minus = 0;
    state.studyType = StudyType::none;
    // FchoiceWeekNum picks the root folder by this flag, so it must be set before a week can be
    // chosen.
    state.juniorState = state.choiceLevel.elementary;

    for (Clip* panel : {&face, &num_mc}) {
        showLabelsIn(*panel, state.choiceLan);
        hideKeyHintsOnTablet(*panel, state);
    }
    bar.vovo_btn.show();
    bar.main_btn.show();
    openMonths();
    wireWeeks();

    // A collection item brings its own month and week. Phonics mode keeps month 1 and week 1,
    // which its menu stored when the unit's movie ended.
    if (state.inCollectionRun()) {
        state.choiceMonth = state.storage_choiceMonth;
        state.choiceWeekNum = state.storage_choiceWeekNum;
    }
    if (state.inCollectionRun() || state.phonicsState) {
        keys.cancel();
        shell.clip.play();
    }
}

void MonthMenu::openMonths() {
    // No month has the number 0, so this gives open months the plain look and the others the
    // locked one.
    highlightMonth(0);
    for (int month = 1; month <= months; ++month) {
        if (isOpen(month)) {
            wiring += numbered(face, "btn", month).onPress([this, month] { FchoiceMonth(month); });
        } else {
            numbered(face, "icon", month).hide();
            numbered(face, "m", month).setAlpha(0.55);
        }
    }
}

void MonthMenu::wireWeeks() {
    for (int week = 1; week <= weeks; ++week) {
        Clip& button = numbered(num_mc, "btn", week);
        TextField& txt = button.text("txt");
        wiring += button.onClick([this, week] { FchoiceWeekNum(week); });
        wiring += button.on(Mouse::over, [&txt] { txt.setColor(overTf); });
        wiring += button.on(Mouse::out, [&txt] { txt.setColor(normalTf); });
    }
    Node& close_btn = num_mc.child("close_btn");
    // With a remote, Back closes the popup instead.
    close_btn.setVisible(state.isTablet());
    wiring += close_btn.onClick([this] { showWeeks(false); });
}

void MonthMenu::FchoiceMonth(int month) {
    const CourseMonth chosen = courseMonth(state, month);
    state.choiceMonth = month;
    state.review_month_minus = chosen.reviewsBefore;
    // A review month has no weeks to offer, so week 1 is taken and the visit ends here.
    if (!chosen.studyMonth) return FchoiceWeekNum(1);

    for (int week = 1; week <= weeks; ++week) {
        numbered(num_mc, "btn", week).text("txt").setText(weekLabel(*chosen.studyMonth, week));
    }
    const Clip& card = *numbered(face, "btn", month).parent();
    num_mc.child("chosen_mc").setPosition(card.parent()->toStage().map(Point{}));
    // If the popup is already open, another month changes its texts without replaying its opening.
    if (!num_mc.visible()) num_mc.gotoAndPlay(1);
    showWeeks(true);
}

void MonthMenu::FchoiceWeekNum(int week) {
    // Released first, so that no further key can choose while the timeline moves on.
    keys.cancel();
    state.choiceWeekNum = week;
    state.rootFolader = state.juniorState ? state.rootFolader_Ele : state.rootFolader_ori;
    shell.clip.play();
}

void MonthMenu::FchoiceMonth_key(int code) {
    // This test comes first because Back, Enter and the digits mean something else while the weeks
    // show.
    if (num_mc.visible()) return takeWeekKey(code);
    if (key::isBack(code)) return bar.Fhome();
    if (const auto digit = key::digitOf(code)) return FcheckKeyArray(*digit);
    // btnIdx may be 0 or a locked month, and isOpen refuses both.
    if (code == key::enter && isOpen(btnIdx)) {
        FchoiceMonth(btnIdx);
        FpartBtnChoice(1);
    }
}

void MonthMenu::takeWeekKey(int code) {
    const int digit = key::digitOf(code).value_or(0);
    if (key::isBack(code)) {
        showWeeks(false);
    } else if (code == key::enter) {
        // Until a key has highlighted a week partIdx is 0, and Enter then means week 1.
        FchoiceWeekNum(std::max(partIdx, 1));
    } else if (code == key::left || code == key::right) {
        // The focus stops at both ends: right from week 4 stays at 4, and from 0 either arrow
        // gives week 1.
        FpartBtnChoice(std::clamp(partIdx + (code == key::left ? -1 : 1), 1, weeks));
    } else if (1 <= digit && digit <= weeks) {
        FpartBtnChoice(digit);
    }
}

void MonthMenu::showWeeks(bool show) {
    num_mc.setVisible(show);
    // While the weeks show, the digits choose one of them.
    if (state.isTablet()) return;
    for (int month = 1; month <= months; ++month) {
        // Icons of locked months stay hidden when the popup closes.
        numbered(face, "icon", month).setVisible(!show && isOpen(month));
    }
}

void MonthMenu::FcheckKeyArray(int digit) {
    const std::optional<int> first = std::exchange(keyAry, std::nullopt);
    // Typing 1 highlights month 1 and keeps the digit; a 2 after it gives 1 * 10 + 2 = 12. The
    // second digit always clears the wait, so a third one starts a new number. After 3 and 1
    // btnIdx is 31, which highlights nothing and which Enter ignores.
    btnIdx = first.value_or(0) * 10 + digit;
    // A first digit that is no open month, such as 0, does not wait for a second.
    if (!first && isOpen(btnIdx)) keyAry = digit;
    highlightMonth(btnIdx);
}

bool MonthMenu::isOpen(int month) const {
    // An account's limit above 12 is cut to the twelve buttons that exist; a limit of 0 opens no
    // month.
    return 1 <= month && month <= std::min(months, state.monthLimit(state.choiceLevel));
}

void MonthMenu::highlightMonth(int month) {
    for (int each = 1; each <= months; ++each) {
        const int look = each == month ? monthFrame::highlighted : monthFrame::open;
        numbered(face, "btn", each).gotoAndStop(isOpen(each) ? look : monthFrame::locked);
    }
}

void MonthMenu::FpartBtnChoice(int week) {
    partIdx = week;
    for (int each = 1; each <= weeks; ++each) {
        const Clip& button = numbered(num_mc, "btn", each);
        button.text("txt").setColor(each == week ? overTf : normalTf);
        button.child("focus_mc").setVisible(each == week);
    }
}

}  // namespace vovo
