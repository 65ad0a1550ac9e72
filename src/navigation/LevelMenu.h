// The home screen: which of its panels show, the choice of a level, and its remote keys.
#pragma once

#include "navigation/Collection.h"
#include "navigation/ControlBar.h"
#include "navigation/GuideViewer.h"
#include "navigation/LanguagePopup.h"
#include "navigation/PhonicsMenu.h"

namespace vovo {

/// It lasts for one visit.
class LevelMenu {
public:
    /// What one visit leaves for the next.
    struct Memory {
        int nowFocusLan = 1;
        int nowFocusLevel = 1;
        bool backgroundShown = false;
        bool backButtonShown = false;
        Collection::Thumbnails thumnailAry;
    };

    LevelMenu(MainShell& shell, ControlBar& bar, Memory& memory, const CourseTitles& titles);

private:
    void setUpCoursePanel();
    void wirePanels();
    void showPanelsForReturn();
    void showBackground(bool show);
    void showBackButton(bool show);

    void FfirstPop();
    void FsetTitleLan();
    void FgoStep(Level level);
    void FchoiceLevel(Level level);
    void Fs_vovo();
    void openCollection(StorageState part);
    void openPhonics();

    void FchoiceLevel_key(int code);
    void takeBackKey();
    void takeDigit(int digit);
    bool showsKindergarten() const;
    void takeCollectionDigit(int digit);
    void moveFocus(int by);
    void FallReset();

    MainShell& shell;
    SessionState& state;
    ControlBar& bar;
    Memory& memory;
    Clip& choice_step_mc;
    Clip& bg_mc;
    Node& first_btn;
    Node& s_vovo_btn;
    LanguagePopup popup;
    GuideViewer guides;
    Collection collection;
    PhonicsMenu phonics;
    Handle keys;
    Handles wiring;
};

}  // namespace vovo
