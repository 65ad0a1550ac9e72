/*
 * Fills the two answer boxes, takes the learner's press and shows the result. The right word goes
 * into `text_mc1` and the other into `text_mc2`, while the frame that `arrange` picks decides
 * their sides. A round runs `arrange`, `show`, `open`, `close`, `mark`, and the next `show` takes
 * the marks away.
 */
#include "steps/games/AnswerBoxes.h"

#include <algorithm>

#include "core/Syllables.h"

namespace vovo {
namespace {

constexpr PerLanguage<std::string_view> fieldNames{"text_", "kor_text_", "chi_txt", "vie_txt"};

// Writes the field of each language but leaves just that of `language` filled, so no text of an
// earlier language stays. `clear` passes an empty word, which blanks them all.
void write(Clip& box, const Word& word, Language language) {
    box.gotoAndStop(1);
    for (const Language each : allLanguages) {
        const std::string text = each == Language::chi ? hanziOnly(word.text.chi) : word.text[each];
        box.clip("mc.mc_").text(fieldNames[each]).setText(each == language ? text : "");
    }
}

}  // namespace

std::optional<std::size_t> FgetExam(const std::vector<Word>& words, std::size_t right,
                                    Language language, Random& random) {
    std::vector<std::size_t> others;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (words[i].text[language] != words[right].text[language]) others.push_back(i);
    }
    if (others.empty()) return std::nullopt;
    // For words A, B, C, B with the first one right, `others` is 1, 2, 3. Drawing 1 or 3 gives B,
    // and the search from the back returns 3 for both.
    const Word& drawn = words[others[random.below(static_cast<int>(others.size()))]];
    return *std::find_if(others.rbegin(), others.rend(), [&](std::size_t i) {
        return words[i].text[language] == drawn.text[language];
    });
}

AnswerBoxes::AnswerBoxes(Clip& text_set_mc)
    : text_set_mc(text_set_mc),
      text_mc1(text_set_mc.clip("text_mc1")),
      text_mc2(text_set_mc.clip("text_mc2")) {}

void AnswerBoxes::arrange() {
    text_set_mc.gotoAndStop(text_set_mc.stage().random.below(2) + 1);
}

void AnswerBoxes::show(const Word& right, const Word* other, Language language) {
    write(text_mc1, right, language);
    if (other) write(text_mc2, *other, language);
    text_mc2.setVisible(other != nullptr);
}

void AnswerBoxes::clear() {
    for (Clip* box : {&text_mc1, &text_mc2}) write(*box, {}, Language::eng);
}

void AnswerBoxes::open(const std::function<void(bool right)>& answered) {
    for (Clip* box : {&text_mc1, &text_mc2}) {
        box->setButton(true);
        box->clip("mc").gotoAndPlay(2);
        // A press does not close the boxes by itself: `answered` has to call `close`, or a second
        // press would answer again.
        answering += box->onPress([answered, right = box == &text_mc1] { answered(right); });
    }
}

void AnswerBoxes::close() {
    answering.cancel();
    for (Clip* box : {&text_mc1, &text_mc2}) {
        box->setButton(false);
        box->clip("mc").gotoAndStop(1);
    }
}

void AnswerBoxes::mark() {
    text_mc1.gotoAndPlay("right");
    text_mc2.gotoAndPlay("wrong");
}

}  // namespace vovo
