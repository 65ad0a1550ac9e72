/*
 * Keeps the buttons for caption language and captions in step with the session state. A press and
 * a call from outside take the same path: the choice is written to the state, and its group of
 * buttons is then redrawn from there. The constructor draws both groups once, so the screen opens
 * with the choices already in the state.
 */
#include "navigation/CaptionOptions.h"

#include <fmt/core.h>

#include "navigation/MenuLook.h"

namespace vovo {
namespace {

constexpr std::array offered{Language::eng, Language::kor, Language::chi};

void showChosen(Clip& button, bool chosen) {
    // Frame 1 is the look of a chosen button, and frame 2 that of the others.
    button.gotoAndStop(chosen ? 1 : 2);
}

}  // namespace

CaptionOptions::CaptionOptions(Clip& screen, SessionState& state)
    : state(state),
      option_lan_mc(screen.clip("option_lan_mc")),
      option_sc_mc(screen.clip("option_sc_mc")) {
    option_lan_mc.setVisible(!state.captionState);
    hideKeyHintsOnTablet(option_lan_mc, state);
    hideKeyHintsOnTablet(option_sc_mc, state);
    for (const Language language : offered) {
        wiring += buttonOf(language).onPress([this, language] { chooseLanguage(language); });
    }
    wiring += option_sc_mc.child("cap_on_btn").onPress([this] { chooseCaptions(true); });
    wiring += option_sc_mc.child("cap_off_btn").onPress([this] { chooseCaptions(false); });
    FsetLanBtn();
    FsetCaptOpBtn();
}

void CaptionOptions::chooseCaptions(bool on) {
    state.captionState = on;
    FsetCaptOpBtn();
}

void CaptionOptions::chooseLanguage(Language language) {
    state.choiceLan = language;
    FsetLanBtn();
}

Clip& CaptionOptions::buttonOf(Language language) const {
    return option_lan_mc.clip(fmt::format("{}_btn", toString(language)));
}

void CaptionOptions::FsetLanBtn() {
    // Redraws the whole group, so the button chosen before loses its mark. If choiceLan is not
    // among those offered, none is marked.
    for (const Language language : offered)
        showChosen(buttonOf(language), language == state.choiceLan);
}

void CaptionOptions::FsetCaptOpBtn() {
    showChosen(option_sc_mc.clip("cap_on_btn"), state.captionState);
    showChosen(option_sc_mc.clip("cap_off_btn"), !state.captionState);
}

}  // namespace vovo
