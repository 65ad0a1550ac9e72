// The step-choice screen's switches for the caption language and for captions at all.
#pragma once

#include "core/SessionState.h"
#include "stage/Clip.h"

namespace vovo {

/// The languages are on show only while captions are off, and the caption switch never is. The
/// remote's keys work both all the same.
class CaptionOptions {
public:
    CaptionOptions(Clip& screen, SessionState& state);

    void chooseLanguage(Language language);
    void chooseCaptions(bool on);

private:
    Clip& buttonOf(Language language) const;
    void FsetLanBtn();
    void FsetCaptOpBtn();

    SessionState& state;
    Clip& option_lan_mc;
    Clip& option_sc_mc;
    Handles wiring;
};

}  // namespace vovo
