// The pattern sentences of the two courses that have them, with the addresses of their media.
#pragma once

#include "core/MainShell.h"

namespace vovo {

struct Sentence {
    PerLanguage<std::string> text;
    /// The addresses to try, in turn.
    std::vector<std::string> picture;
    PerLanguage<std::string> sound;
};

/// Levels 2 to 4: the sentences of the pass `reviewNum`.
std::vector<Sentence> patternSentences(MainShell& shell, int reviewNum);

/// The elementary course: half of the week's sentences. An "@" in a text marks a line break.
std::vector<Sentence> elementarySentences(MainShell& shell, int reviewNum = 1);

/// An exercise on one of the week's sentences, which borrows that one's sounds and has no picture.
Sentence exerciseSentence(const SessionState& state, const LessonItem& item);

}  // namespace vovo
