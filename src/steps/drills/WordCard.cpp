/*
 * Shows a word with its picture and moves the text along with each stage of saying it. An animated
 * card keeps Chinese in a clip of its own, while a plain card uses one clip for all languages.
 */
#include "steps/drills/WordCard.h"

#include "stage/TextField.h"

namespace vovo {
namespace {

/// From here on the last stage's motion is its finale, which a quick play does not interrupt.
constexpr int finaleFrame = 101;

}  // namespace

WordCard::WordCard(MainShell& shell, Clip& clip, bool animated)
    : animated(animated),
      ibox_mc(clip.clip("ibox_mc")),
      text_mc(clip.clip(animated ? "text_engkor_mc" : "text_mc")),
      text_chi_mc(animated ? clip.clip("text_chi_mc") : text_mc),
      text(text_mc.clip("mc")),
      chineseText(text_chi_mc.clip("mc")),
      picture(shell, ibox_mc.clip("loader_mc"), ibox_mc.child("size_mc"),
              PictureBox::MovieProgress::onLoadingDisplay) {}

void WordCard::showText(const Word& word, Language language) {
    // On a plain card both text clips are the same one, so it must be hidden before it is shown;
    // the other order would leave it invisible.
    const bool chinese = language == Language::chi;
    (chinese ? chineseText : text).show(word.text, language);
    (chinese ? text_mc : text_chi_mc).hide();
    (chinese ? text_chi_mc : text_mc).show();
    if (!animated) text_mc.gotoAndStop(1);
}

void WordCard::emptyEnglish() {
    text_chi_mc.clip("mc").text("txt").setText("");
}

// Stage 1 leaves the text of a plain card at rest; later stages play its motion.
void WordCard::animateText(int stage, Language language) {
    if (!animated) {
        if (stage > 1) text_mc.gotoAndPlay(2);
    } else if (language == Language::chi) {
        text_chi_mc.gotoAndPlay(2);
    } else if (stage < 3 || text_mc.currentFrame() < finaleFrame) {
        text_mc.gotoAndPlay(fmt::format("p{}", stage));
    }
}

void WordCard::reset() {
    picture.cancel();
    text_chi_mc.gotoAndStop(1);
}

}  // namespace vovo
