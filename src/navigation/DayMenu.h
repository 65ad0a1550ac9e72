// The choice of a day, or of all days, while the week's data is fetched.
#pragma once

#include "navigation/ControlBar.h"

namespace vovo {

/// It lasts for one visit.
class DayMenu {
public:
    DayMenu(MainShell& shell, ControlBar& bar);

private:
    void enterCalendarMonth();
    /// Days 1, 3 and 5 are day part A, and days 2 and 4 day part B. No day stands for all.
    void chooseDay(std::optional<int> day);
    void FchoiceType(int code);

    MainShell& shell;
    SessionState& state;
    ControlBar& bar;
    Clip& day_set_mc;
    /// All that can make a choice, so that only one is made.
    Handles choosing;
};

}  // namespace vovo
