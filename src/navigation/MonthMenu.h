// The twelve months of the chosen level, and the popup with the four weeks of one.
#pragma once

#include "navigation/ControlBar.h"

namespace vovo {

/// It lasts for one visit. Its months are menu months: 1 is March.
class MonthMenu {
public:
    MonthMenu(MainShell& shell, ControlBar& bar);

private:
    void openMonths();
    void wireWeeks();
    void FchoiceMonth(int month);
    void FchoiceWeekNum(int week);
    void showWeeks(bool show);

    void FchoiceMonth_key(int code);
    void takeWeekKey(int code);
    void FcheckKeyArray(int digit);
    bool isOpen(int month) const;
    void highlightMonth(int month);
    void FpartBtnChoice(int week);

    MainShell& shell;
    SessionState& state;
    ControlBar& bar;
    Clip& face;
    Clip& num_mc;
    /// A first digit that waits for a second.
    std::optional<int> keyAry;
    /// The month typed last, open or not.
    int btnIdx = 0;
    /// The week that the keys highlight; 0 for none.
    int partIdx = 0;
    Handle keys;
    Handles wiring;
};

}  // namespace vovo
