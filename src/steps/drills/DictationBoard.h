// A sentence with a part hidden, and two choices for that part.
#pragma once

#include "steps/common/SentenceText.h"
#include "steps/drills/ExerciseBoard.h"

namespace vovo {

class DictationBoard final : public ExerciseBoard {
public:
    explicit DictationBoard(Clip& step);

    /// `choices` is the right one, "/" and the wrong one.
    void Fquestion(std::string_view sentence, std::string_view choices, Language language) override;
    void withdraw() override;
    void clear() override { text.clear(); }

private:
    void showEnglish(std::string_view sentence);
    void showChinese(std::string_view sentence);
    void FsetExam(std::string_view choices, Language language);
    void pick(int choice, int right);

    SentenceText text;
    std::array<Clip*, 2> exams;
    Handles clicks;
};

}  // namespace vovo
