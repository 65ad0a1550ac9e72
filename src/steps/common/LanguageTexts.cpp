/*
 * Finds a template's language fields and its Chinese holder once, and shrinks that holder for wide
 * rows.
 */
#include "steps/common/LanguageTexts.h"

#include <algorithm>

namespace vovo {

LanguageTexts::LanguageTexts(Clip& clip, std::string_view englishField)
    : fields{.eng = &clip.text(englishField),
             .kor = &clip.text("kor_txt"),
             .vie = &clip.text("vie_txt")},
      chi_loader_mc(clip.clip("chi_loader_mc")),
      size_mc(clip.child("size_mc")),
      chinese(*size_mc.parent()),
      usualScale(chinese.pose().scaleX) {}

void LanguageTexts::fitChinese(double rowWidth) {
    // For a box 300 wide, a row of 400 gives 0.75 of usualScale, and a narrower row keeps
    // usualScale.
    chinese.setScale(usualScale * size_mc.width() / std::max(size_mc.width(), rowWidth));
}

}  // namespace vovo
