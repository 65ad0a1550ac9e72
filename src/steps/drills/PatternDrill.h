// Shows sentences with their pictures, and says each a few times. The kindergarten's goes through
// its list a second time with half of the words covered.
#pragma once

#include "steps/common/PageCounter.h"
#include "steps/common/SentencePicture.h"
#include "steps/common/SentenceText.h"
#include "steps/common/Sentences.h"
#include "steps/common/StepEnd.h"
#include "steps/drills/SentenceControls.h"

namespace vovo {

struct PatternVariant {
    std::string_view symbol;
    std::vector<Sentence> (*sentences)(MainShell&, int reviewNum);
    /// The field that tells which sentence it is.
    std::string_view counter;
    /// Counted frames between two sentences.
    int nextTermFrameNum;
    /// The runs through the list that follow the first.
    int GoTotalRepeat;
    /// No music and no reviews, and a text of one size.
    bool elementary = false;
};

inline constexpr PatternVariant patternPractice{.symbol = "_04pattern_656",
                                                .sentences = patternSentences,
                                                .counter = "num_txt",
                                                .nextTermFrameNum = 10,
                                                .GoTotalRepeat = 1};
inline constexpr PatternVariant elementaryPatterns{.symbol = "_23patterns_829",
                                                   .sentences = elementarySentences,
                                                   .counter = "page_mc.level_txt",
                                                   .nextTermFrameNum = 30,
                                                   .GoTotalRepeat = 0,
                                                   .elementary = true};

class PatternDrill final : public LessonStep {
public:
    PatternDrill(MainShell& shell, Clip& clip, const PatternVariant& variant);

    void FremoveEvent() override;
    bool Fmp3StopAndPlay() override;
    void FprevQues() override;
    void FnextQues() override;
    void FchangeRepeatNum() override { controls.repeatCount.next(); }
    QuestionControl* questionControl() override { return &controls.ques_con_set_mc; }

    void Fchoieclan() override;
    void FchangeLan() override { controls.lan_btn_mc.press(nowLan); }
    void FchangeToKor() override { controls.lan_btn_mc.Feng(); }
    void FchangeToChi() override { controls.lan_btn_mc.Fkor(); }

private:
    void FloadMovieInfor();
    void FremoveEvent_nomal();

    bool onLastSentence() const { return nowNum + 1 == std::ssize(sentences); }
    bool onLastRun() const { return GoNowRepeat == variant.GoTotalRepeat; }
    /// Turns to that sentence; past the end of the list, to the first of the next run.
    void turnTo(int index);
    void skipTo(int index);

    void FwordImg();
    void FloadSound();
    void FtextShowMotion();
    void fitEnglish();
    void placeEnglish();
    void finishSentence();

    MainShell& shell;
    Clip& clip;
    const PatternVariant& variant;
    SentenceControls controls;
    /// The last sentence without its sound leaves the drill nowhere to go: it waits. On an earlier
    /// one the learner goes on with the next button.
    FailedLoadWait failedSound;
    Clip& motion_set_mc;
    SentencePicture picture;
    SentenceText text;
    TextField& txt;
    PageCounter counter;

    int reviewNum = 1;
    /// Empty outside the drill.
    std::vector<Sentence> sentences;
    /// The sentence that is showing, from 0. It stays so through the gap after it.
    int nowNum = 0;
    int GoNowRepeat = 0;
    /// False while a play is being fetched.
    bool canMove = false;
    /// The sentence's text is up, and keeps its covered words through the further plays.
    bool textChangedBlanked = false;
    /// The sentence has had its plays and its star.
    bool sentenceDone = false;
    /// The artwork's size for English, and the least that a long sentence has needed so far.
    const double fullFontSize;
    double fontSize;

    Handle burstEnd;
    Handles wiring;
};

}  // namespace vovo
