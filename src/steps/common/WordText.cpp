#include "steps/common/WordText.h"

#include "core/SyllableBlockRow.h"
#include "stage/TextField.h"

namespace vovo {

WordText::WordText(Clip& clip)
    : fields{.eng = &clip.text("txt"), .kor = &clip.text("kor_txt"), .vie = &clip.text("vie_txt")},
      chi_loader_mc(clip.clip("chi_loader_mc")),
      size_mc(clip.child("size_mc")),
      chinese(*size_mc.parent()),
      usualScale(chinese.pose().scaleX) {}

void WordText::show(const PerLanguage<std::string>& word, Language language) {
    for (const Language other : allLanguages) {
        if (fields[other]) fields[other]->setText(other == language ? word[other] : "");
    }
    FsetChiBlock(language == Language::chi ? word.chi : "", chi_loader_mc, size_mc);
    chinese.setScale(usualScale * size_mc.width() /
                     std::max(size_mc.width(), chi_loader_mc.width()));
}

}  // namespace vovo
