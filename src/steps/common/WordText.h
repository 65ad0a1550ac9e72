// A single word in one of the four languages, as the symbol `word_text` shows it.
#pragma once

#include "movie/Language.h"
#include "stage/Clip.h"

namespace vovo {

class WordText {
public:
    explicit WordText(Clip& clip);

    void show(const PerLanguage<std::string>& word, Language language);

private:
    /// None for Chinese, which is a row of blocks.
    PerLanguage<TextField*> fields;
    Clip& chi_loader_mc;
    const Node& size_mc;
    /// Holds the two, and is scaled down for a word that would not fit.
    Clip& chinese;
    double usualScale;
};

}  // namespace vovo
