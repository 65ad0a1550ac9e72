/*
 * Shows one word by filling the field of the chosen language and emptying the others, with Chinese
 * drawn as blocks.
 */
#include "steps/common/WordText.h"

#include "core/SyllableBlockRow.h"
#include "stage/TextField.h"

namespace vovo {

WordText::WordText(Clip& clip) : texts(clip, "txt") {}

void WordText::show(const PerLanguage<std::string>& word, Language language) {
    for (const Language other : allLanguages) {
        if (TextField* field = texts.fields[other]) {
            field->setText(other == language ? word[other] : "");
        }
    }
    FsetChiBlock(language == Language::chi ? word.chi : "", texts.chi_loader_mc, texts.size_mc);
    // Measured only now, because the width is that of the row just laid out.
    texts.fitChinese(texts.chi_loader_mc.width());
}

}  // namespace vovo
