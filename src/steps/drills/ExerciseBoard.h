// Where the learner works on one sentence of an exercise drill.
#pragma once

#include "movie/Language.h"
#include "platform/Signal.h"

namespace vovo {

class ExerciseBoard {
public:
    ExerciseBoard() = default;
    ExerciseBoard(const ExerciseBoard&) = delete;
    virtual ~ExerciseBoard() = default;

    /// Sets the task up afresh. `choices` is empty for an exercise that has none.
    virtual void Fquestion(std::string_view sentence, std::string_view choices,
                           Language language) = 0;
    /// It takes no answer until the next question.
    virtual void withdraw() = 0;
    /// Nothing of the sentence stays in its area.
    virtual void clear() = 0;

    /// Once for a question at most; true if the answer is right.
    Signal<bool> answered;
};

}  // namespace vovo
