// What the templates of a word and of a sentence share: a field for each language but Chinese,
// which is a row of blocks in a holder that is scaled down for a row wider than its box.
#pragma once

#include "movie/Language.h"
#include "stage/Clip.h"

namespace vovo {

class TextField;

struct LanguageTexts {
    LanguageTexts(Clip& clip, std::string_view englishField);

    /// Scales the holder so that a row of blocks this wide fits the box.
    void fitChinese(double rowWidth);

    /// None for Chinese.
    PerLanguage<TextField*> fields;
    Clip& chi_loader_mc;
    const Node& size_mc;
    /// Holds the two.
    Clip& chinese;
    double usualScale;
};

}  // namespace vovo
