// The two words between which a quiz lets the learner choose: `text_set_mc`.
#pragma once

#include "steps/common/Words.h"

namespace vovo {

/// A word of the list that reads differently from word `right` in that language, by chance. Of
/// several that read alike it is the last.
std::optional<std::size_t> FgetExam(const std::vector<Word>& words, std::size_t right,
                                    Language language, Random& random);

class AnswerBoxes {
public:
    explicit AnswerBoxes(Clip& text_set_mc);

    /// Puts the right word on either side, by chance.
    void arrange();
    /// Without another word, the second box is hidden.
    void show(const Word& right, const Word* other, Language language);
    void clear();
    /// Lets the learner answer once.
    void open(const std::function<void(bool right)>& answered);
    void close();
    /// Marks which was right, until the next `show`.
    void mark();

private:
    Clip& text_set_mc;
    Clip& text_mc1;
    Clip& text_mc2;
    Handles answering;
};

}  // namespace vovo
