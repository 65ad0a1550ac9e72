// The phonics popup of the home screen: a level, a unit, and the unit's movie.
#pragma once

#include "core/MainShell.h"
#include "movie/PhonicsMovie.h"
#include "navigation/PhonicsPack.h"

namespace vovo {

/// It lasts for one visit of the home screen. When a unit's movie is over, the shell plays on into
/// phonics mode, which runs the word steps on the unit's words.
class PhonicsMenu {
public:
    /// `first_btn` is the home screen's language button, which hides while the popup shows.
    PhonicsMenu(MainShell& shell, Node& first_btn);

    /// Opens the popup at the level choice.
    void Fphonics();
    /// Shows the units of a level, from 1; another number leaves the level choice.
    void Fphonics_level(int level);
    bool isShown() const { return phonics_pop_mc.visible(); }
    /// A movie that plays ends first; a second press closes the popup.
    void Fphonics_close();

private:
    void wireLevels();
    void FphonicsUnit();
    void FphonicsChoiceUnit(int unit);
    void FphonicsBack();
    void FphonicsStart(const std::string& words);
    void FloadMovie(const std::string& path);
    void FmovieComplete();
    void FremoveEvent();
    void hideLoading();

    MainShell& shell;
    SessionState& state;
    Node& first_btn;
    Clip& phonics_pop_mc;
    Node& black_btn;
    LoadingDisplay loading_mc;
    const std::vector<std::string> unitTexts;
    PhonicsPack pack;
    PhonicsMovieSlot loader;
    Handles choices;
    Handles wiring;
};

}  // namespace vovo
