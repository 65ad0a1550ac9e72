// The card of a word drill, `word_set_mc`: a picture, and the word under it.
#pragma once

#include "steps/common/PictureBox.h"
#include "steps/common/WordText.h"

namespace vovo {

class WordCard {
public:
    /// An `animated` card has one text clip for Chinese, and one with a motion for each stage for
    /// the other languages.
    WordCard(MainShell& shell, Clip& clip, bool animated);

    void showText(const Word& word, Language language);
    /// Of the plain fields only the English one, which a pass empties before its first card.
    void emptyEnglish();
    /// The word is being said in that stage, from 1.
    void animateText(int stage, Language language);
    void bouncePicture() { ibox_mc.gotoAndPlay(2); }
    /// Brings it to rest and drops a picture that is still loading.
    void reset();

private:
    bool animated;
    Clip& ibox_mc;
    Clip& text_mc;
    Clip& text_chi_mc;
    WordText text;
    WordText chineseText;

public:
    PictureBox picture;
};

}  // namespace vovo
