// Says a sentence and sets a task on it, praises the answer, and goes on to the next sentence.
#pragma once

#include "core/widgets/EffectContainer.h"
#include "steps/common/PageCounter.h"
#include "steps/common/Sentences.h"
#include "steps/common/StepEnd.h"
#include "steps/drills/DictationBoard.h"
#include "steps/drills/SentenceControls.h"
#include "steps/drills/UnscrambleBoard.h"

namespace vovo {

struct ExerciseVariant {
    std::string_view symbol;
    /// Its element in the week data.
    std::string_view family;
    std::unique_ptr<ExerciseBoard> (*makeBoard)(Clip& step);
    /// The plays come back to back, also when listened to again. A restart of them asks the
    /// question anew, and one without its sound is asked all the same.
    bool dictated = false;
};

template <typename Board>
std::unique_ptr<ExerciseBoard> makeBoard(Clip& step) {
    return std::make_unique<Board>(step);
}

inline constexpr ExerciseVariant dictation{.symbol = "_25Dictation_849",
                                           .family = "dictation",
                                           .makeBoard = makeBoard<DictationBoard>,
                                           .dictated = true};
inline constexpr ExerciseVariant unscramble{.symbol = "_26_Unscramble_860",
                                            .family = "unscramble",
                                            .makeBoard = makeBoard<UnscrambleBoard>};

class ExerciseDrill final : public LessonStep {
public:
    ExerciseDrill(MainShell& shell, Clip& clip, const ExerciseVariant& variant);

    void FremoveEvent() override;
    void FchangeRepeatNum() override { controls.repeatCount.next(); }
    bool Fmp3StopAndPlay() override;
    void FprevQues() override { skip(-1); }
    void FnextQues() override { skip(+1); }
    void Fchoieclan() override;

private:
    struct Exercise {
        Sentence sentence;
        PerLanguage<std::string> choices{};
    };

    std::vector<Exercise> readExercises() const;
    void FloadMovieInfor();
    void Fnext();
    void FloadSound();
    void FloadSoundComplete(bool loaded);
    void FnativeSnd();
    void judge(bool right);
    void Feffect_end();
    void skip(int by);

    MainShell& shell;
    Clip& clip;
    const ExerciseVariant& variant;
    SentenceControls controls;
    /// The pieces of an unscramble come with their sound: without it, the drill waits. A dictation
    /// is answered unheard.
    FailedLoadWait failedSound;
    const std::unique_ptr<ExerciseBoard> board;
    PageCounter page_mc;
    EffectContainer effect_mc;

    /// Empty outside the drill.
    std::vector<Exercise> exercises;
    int nowNum = 0;
    /// From the first question on.
    bool canMove = false;
    bool asked = false;
    /// Held from an answer to the end of its effect.
    Handle effectEnd;
    Handles wiring;
};

}  // namespace vovo
