// For each word the learner sees its picture, hears it, and has four seconds to pick it from two.
#pragma once

#include "core/widgets/AnswerClock.h"
#include "core/widgets/EffectContainer.h"
#include "core/widgets/LanguageButtons.h"
#include "core/widgets/QuestionControl.h"
#include "core/widgets/StarMove.h"
#include "stage/FrameWait.h"
#include "steps/common/PictureBox.h"
#include "steps/common/RepeatCount.h"
#include "steps/common/SoundLoad.h"
#include "steps/common/StepEnd.h"
#include "steps/games/AnswerBoxes.h"

namespace vovo {

struct QuizVariant {
    std::string_view symbol;
    std::vector<Word> (*words)(MainShell&, int reviewNum);
    int musicFrame;
    /// A pass goes here from frame 2.
    int resetFrame;
    /// The clip stands here while the quiz runs.
    int quizFrame;
    /// Where a review month goes on to its next pass; nothing for a step that makes only one.
    std::optional<int> reviewFrame{};
};

inline constexpr QuizVariant pictureQuiz{.symbol = "_09activity_2_692",
                                         .words = themeWords,
                                         .musicFrame = 1,
                                         .resetFrame = 90,
                                         .quizFrame = 101,
                                         .reviewFrame = 112};
inline constexpr QuizVariant wordMovieQuiz{.symbol = "_17_Game_And_Activity_mc_791",
                                           .words = animatedWords,
                                           .musicFrame = 2,
                                           .resetFrame = 2,
                                           .quizFrame = 3};

class ListeningQuiz final : public LessonStep {
public:
    ListeningQuiz(MainShell& shell, Clip& clip, const QuizVariant& variant);

    void FremoveEvent() override;
    bool Fmp3StopAndPlay() override;
    void FprevQues() override { skip(-1); }
    void FnextQues() override { skip(+1); }
    void FplayNumEvent() override { repeats.next(); }
    void FchangeLan() override { changeTo(nextLanguage(nowLan, shell.state.offersVietnamese())); }
    void FchangeToKor() override { changeTo(Language::kor); }
    void FchangeToChi() override { changeTo(Language::chi); }

private:
    void startPass();
    void FloadMovieInfor();
    const Word& word() const { return words[nowNum - 1]; }

    void Fstart();
    void FwordImg();
    void ask();
    void playWord();
    void FtermEnter2();
    void answer(bool right);
    void waitIfLast();
    void dropQuestion();
    void skip(int by);
    void changeTo(Language language);
    void setPaused(bool paused);

    MainShell& shell;
    Clip& clip;
    const QuizVariant& variant;
    Clip& loader_mc1;
    PictureBox picture;
    AnswerBoxes text_set_mc;
    AnswerClock timer_mc;
    EffectContainer effect_mc;
    LanguageButtons lan_btn_mc;
    RepeatCount repeats;
    QuestionControl ques_con_set_mc;
    StarCounter start_txt_move_mc;
    StarBurst star_e_mc;
    StarMove star_effect_mc;
    Clip& star_mc;

    int reviewNum = 1;
    std::vector<Word> words;
    /// The word that is being asked, from 1; 0 outside the quiz.
    int nowNum = 0;
    /// The index of the other word on offer.
    std::optional<std::size_t> ranQuesNum;
    /// The repeats of this word that have been started.
    int nowRepeatNum = 0;

    FrameWait wait;
    SoundLoad soundLoad;
    /// The last word without its picture or its sound leaves the quiz nowhere to go: it waits. On
    /// an earlier word the learner goes on with the next button.
    FailedLoadWait failedLoad;
    Sound snd;
    Channel sh;
    Handle feedbackEnd;
    Handles wiring;
};

}  // namespace vovo
