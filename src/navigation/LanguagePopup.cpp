/*
 * Lets the learner pick the spoken language and whether captions show. Each place maps through
 * choiceAt to a button, a language and a caption setting, which choose writes to the session state
 * before it signals chosen.
 */
#include "navigation/LanguagePopup.h"

#include "navigation/MenuLook.h"

namespace vovo {

LanguagePopup::LanguagePopup(Clip& clip, SessionState& state) : clip(clip), state(state) {
    // Both buttons serve the last place, so the one that choiceAt will not return is hidden.
    clip.child(state.offersVietnamese() ? "no_btn" : "viet_btn").hide();
    clip.child("veil_mc").setVisible(!state.isTablet());
    hideKeyHintsOnTablet(clip, state);
    for (int place = 1; place <= places; ++place) {
        Clip& button = clip.clip(choiceAt(place).button);
        wiring += button.onPress([this, place] { choose(place); });
        wiring += button.on(Mouse::over, [&button] { button.gotoAndStop(2); });
        wiring += button.on(Mouse::out, [&button] { button.gotoAndStop(1); });
    }
}

void LanguagePopup::show() {
    // Starts the clip from its first frame only when hidden, so a repeated call does not restart
    // it.
    if (!isShown()) clip.gotoAndPlay(1);
    clip.show();
}

void LanguagePopup::choose(int place) {
    const Choice choice = choiceAt(place);
    hide();
    state.choiceLan = choice.language;
    state.captionState = choice.captions;
    chosen();
}

void LanguagePopup::highlight(int place) {
    // Resets the other buttons too; a place outside the range, such as 0, leaves none lit.
    for (int each = 1; each <= places; ++each) {
        clip.clip(choiceAt(each).button).gotoAndStop(each == place ? 2 : 1);
    }
}

LanguagePopup::Choice LanguagePopup::choiceAt(int place) const {
    switch (place) {
        case 1: return {"kor_btn", Language::kor, true};
        case 2: return {"eng_btn", Language::eng, true};
        case 3: return {"chi_btn", Language::chi, true};
        default: break;
    }
    // Without Vietnamese, the last place means English with captions off.
    if (state.offersVietnamese()) return {"viet_btn", Language::vie, true};
    return {"no_btn", Language::eng, false};
}

}  // namespace vovo
