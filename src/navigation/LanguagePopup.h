// The home screen's choice of the caption language.
#pragma once

#include "core/SessionState.h"
#include "stage/Clip.h"

namespace vovo {

class LanguagePopup {
public:
    /// Korean, English, Chinese, and then Vietnamese or no captions.
    static constexpr int places = 4;

    LanguagePopup(Clip& clip, SessionState& state);

    void show();
    void hide() { clip.hide(); }
    bool isShown() const { return clip.visible(); }

    /// Takes the language of the button in that place, from 1, and closes.
    void choose(int place);
    void highlight(int place);

    Signal<> chosen;

private:
    struct Choice {
        const char* button;
        Language language;
        bool captions;
    };

    Choice choiceAt(int place) const;

    Clip& clip;
    SessionState& state;
    Handles wiring;
};

}  // namespace vovo
