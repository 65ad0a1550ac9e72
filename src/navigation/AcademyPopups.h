// What an academy is asked before a single step: which month to review, or song or dance.
#pragma once

#include "core/MainShell.h"
#include "core/Scene.h"

namespace vovo {

class AcademyPopups {
public:
    AcademyPopups(Clip& panel, MainShell& shell);

    /// Opens the popup that the scene needs, if any. An answer then enters the scene.
    bool askAbout(Scene scene);

private:
    void wire(Clip& popup, std::string_view button, ReviewChoice review, AniDance aniDance);

    MainShell& shell;
    Clip& review_pop_mc;
    Clip& song_dance_pop_mc;
    Scene part{};
    Handles wiring;
};

}  // namespace vovo
