// Teaches a list of words, one card each: said once, once more, and three times quickly, with a
// star for each stage. The list is gone through twice.
#pragma once

#include "core/widgets/LanguageButtons.h"
#include "core/widgets/QuestionControl.h"
#include "core/widgets/StarMove.h"
#include "stage/FrameWait.h"
#include "steps/common/PageCounter.h"
#include "steps/common/SoundLoad.h"
#include "steps/common/StepEnd.h"
#include "steps/drills/WordCard.h"

namespace vovo {

struct WordDrillVariant {
    std::string_view symbol;
    std::vector<Word> (*words)(MainShell&, int reviewNum);
    int musicFrame;
    /// A pass begins here.
    int languageFrame;
    /// The clip stands here while the cards run.
    int drillFrame;
    /// Where a review month goes on to its next pass; nothing for a step that makes only one.
    std::optional<int> reviewFrame{};
    /// Level 1's: word movies, a text animation for each stage, and a mascot.
    bool animated = false;
    /// The first stage lasts as long as the word's sound, and the cards are counted.
    bool elementary = false;
};

inline constexpr WordDrillVariant storyWords{.symbol = "_03words_591",
                                             .words = themeWords,
                                             .musicFrame = 1,
                                             .languageFrame = 2,
                                             .drillFrame = 5,
                                             .reviewFrame = 7};
inline constexpr WordDrillVariant animatedWordDrill{.symbol = "_14words_773",
                                                    .words = animatedWords,
                                                    .musicFrame = 3,
                                                    .languageFrame = 3,
                                                    .drillFrame = 3,
                                                    .animated = true};
inline constexpr WordDrillVariant elementaryWordDrill{.symbol = "_21words_유치부모션버전_804",
                                                      .words = elementaryWords,
                                                      .musicFrame = 2,
                                                      .languageFrame = 2,
                                                      .drillFrame = 12,
                                                      .elementary = true};

class WordCardDrill final : public LessonStep {
public:
    WordCardDrill(MainShell& shell, Clip& clip, const WordDrillVariant& variant);

    void FremoveEvent() override;
    bool Fmp3StopAndPlay() override;
    void FprevQues() override { skip(-1); }
    void FnextQues() override { skip(+1); }
    void FchangeLan() override { lan_btn_mc.press(nowLan); }
    void FchangeToKor() override { lan_btn_mc.Feng(); }
    void FchangeToChi() override { lan_btn_mc.Fkor(); }
    void Fchoieclan() override;

private:
    void startPass();
    void FloadMovieInfor();
    const Word& word() const { return words[nowNum - 1]; }

    void Fnext();
    void FloadSoundComplete(const Sound& sound);
    void say(int stage);
    void FsoundPlayEnd();
    void FsoundFastPlayEnter(int playsLeft);
    void FstarMoveComplete();
    void FremoveEvent_nomal();
    void skip(int by);
    void setPaused(bool paused);

    MainShell& shell;
    Clip& clip;
    const WordDrillVariant& variant;
    WordCard word_set_mc;
    LanguageButtons lan_btn_mc;
    QuestionControl ques_con_set_mc;
    StarCounter start_txt_move_mc;
    StarBurst star_e_mc;
    Clip& star_move_mc;
    StarMove star_effect_mc;
    std::optional<PageCounter> page_mc;

    int reviewNum = 1;
    std::vector<Word> words;
    /// The card that is showing, from 1; 0 outside the drill.
    int nowNum = 0;
    /// The stages finished on this card.
    int nowRepeatNum = 0;
    bool secondRun = false;

    FrameWait wait;
    /// A pause does not hold this one: the next card still comes up and says its word.
    FrameWait nextTerm;
    SoundLoad soundLoad;
    /// The last word without its sound leaves the drill nowhere to go: it waits. On an earlier word
    /// the learner goes on with the next button.
    FailedLoadWait failedLoad;
    Sound snd;
    /// The quick plays overlap.
    std::vector<Channel> sh;
    Handles wiring;
};

}  // namespace vovo
