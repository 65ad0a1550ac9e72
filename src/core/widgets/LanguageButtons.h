// The button that shows a step's caption language and moves it on: `lan_btn_mc`.
#pragma once

#include "core/LessonStep.h"
#include "core/SessionState.h"
#include "stage/Clip.h"

namespace vovo {

/// It keeps no language of its own: four buttons lie in one place, and the one that shows stands
/// for the host's. It begins with the English one.
class LanguageButtons {
public:
    /// The family of the host, which decides how the set tells it of a press.
    enum class Kind { speakAlong, wordCards, guardedCards, video, sentences, quiz, conversation };

    LanguageButtons(Clip& clip, Kind kind, const SessionState& state, LessonStep& host);

    void show(Language language);

    /// Does what a press on that language's button does: it moves on to the next language.
    void press(Language shown);
    void Feng() { press(Language::eng); }
    void Fkor() { press(Language::kor); }
    void Fvie() { press(Language::vie); }

    Clip& clip;

private:
    Node& buttonOf(Language language) const;

    const Kind kind;
    const SessionState& state;
    LessonStep& host;
    Handles wiring;
};

}  // namespace vovo
