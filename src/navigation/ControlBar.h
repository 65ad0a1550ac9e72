// The strip of buttons above every screen: `con_btn_set_mc`.
#pragma once

#include "core/MainShell.h"
#include "navigation/VolumeSlider.h"

namespace vovo {

/// It sets itself up afresh whenever the shell changes its scene. Over the menus it then shows none
/// of the controls for a step, and the menus decide about `vovo_btn` and `main_btn`.
class ControlBar {
public:
    /// The remote's keys that the bar points out on a device without a pointer.
    enum class Hints { none, arrows, arrowsAndOk };

    explicit ControlBar(MainShell& shell);

    /// To the home screen.
    void Fhome();
    /// One level back.
    void Fmain();
    /// To the neighbouring scene of the run, if there is one.
    void Fprev();
    void Fnext();

    void showTitle(std::string_view title);
    /// The arrows' hints show only for an arrow that moves.
    void showHints(Hints hints, bool left = true, bool right = true);
    /// Both buttons, the stop button in front.
    void showPlayPair();
    /// The stop button shows while the movie plays, the play button while it is stopped.
    void showPlaying(bool playing);
    void showOnlyBack();

private:
    MainShell& shell;
    SessionState& state;
    Clip& clip;

public:
    Node& vovo_btn;
    Clip& main_btn;

private:
    void startUp();
    void setUp();
    void showStoryRun();
    void movePlayPair(double x);
    void putBackInPlaceOfHome();
    void moveAlong(int by);
    void goHome();
    void backOneMenu();
    void FmoviePlay() { pressPlayPair(true); }
    void FmovieStop() { pressPlayPair(false); }
    void pressPlayPair(bool play);

    Node& prev_btn;
    Node& next_btn;
    Node& play_btn;
    Node& stop_btn;
    Node& icon_l;
    Node& icon_r;
    Node& icon_ok;
    TextField& stepName_txt;
    VolumeSlider volume;
    const double mainPlace;
    const double playPlace;
    std::string scene{mainScene};
    Handles wiring;
};

}  // namespace vovo
