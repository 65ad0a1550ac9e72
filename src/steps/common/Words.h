// The word lists of the three courses, with the addresses of each word's picture and sounds.
#pragma once

#include "core/MainShell.h"

namespace vovo {

struct Word {
    PerLanguage<std::string> text;
    /// A picture's address or, if it is `animated`, a word movie's path.
    std::string picture;
    bool animated = false;
    /// The addresses to try, in turn.
    PerLanguage<std::vector<std::string>> sound;
};

/// Levels 2 to 4: the words of the pass `reviewNum`.
std::vector<Word> themeWords(MainShell& shell, int reviewNum);

/// Level 1: words with movies. There is one pass, into which a review merges all its months.
std::vector<Word> animatedWords(MainShell& shell, int reviewNum);

/// The elementary course: half of the week's words, or in phonics mode those of the unit.
std::vector<Word> elementaryWords(MainShell& shell, int reviewNum);

/// The same, except that the sound of a phonics word is first asked for as the word is spelt.
std::vector<Word> wordsToShadow(MainShell& shell);

}  // namespace vovo
