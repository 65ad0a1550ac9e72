// Opens each menu on its frame, from the home screen to the step choice, and keeps what they share.
#pragma once

#include "navigation/CourseTitles.h"
#include "navigation/LevelMenu.h"

namespace vovo {

class Menus {
public:
    Menus(MainShell& shell, ControlBar& bar);

private:
    void onFrame(int frame, Node::Listener script);
    void showCourseStage();
    void showHeading();
    std::string choiceTitle() const;
    std::string levelStr() const;

    MainShell& shell;
    SessionState& state;
    const CourseTitles titles;
    LevelMenu::Memory home;
    int choiceStudyBoxNum = 1;
    Handles wiring;
};

}  // namespace vovo
