// A single word in one of the four languages, as the symbol `word_text` shows it.
#pragma once

#include "steps/common/LanguageTexts.h"

namespace vovo {

class WordText {
public:
    explicit WordText(Clip& clip);

    void show(const PerLanguage<std::string>& word, Language language);

private:
    LanguageTexts texts;
};

}  // namespace vovo
