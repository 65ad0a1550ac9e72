/*
 * Shows a sentence with its answer hidden and offers up to two choices for it. Fquestion hides the
 * answer in the way that suits the language, then FsetExam puts the right choice in a random place
 * and connects the clicks. The first click goes to pick, which disconnects them, marks the right
 * choice and reports through `answered`.
 */
#include "steps/drills/DictationBoard.h"

#include "platform/Diagnostics.h"
#include "stage/Stage.h"
#include "steps/drills/Blanking.h"
#include "steps/drills/ExamText.h"

namespace vovo {
namespace {

constexpr int idleFrame = 1;
constexpr int markedFrame = 2;

// Reports a sentence without brackets and returns nothing; the callers then show it whole, answer
// included.
std::optional<BracketedAnswer> answerIn(std::string_view sentence, char open, char close) {
    auto parts = findAnswer(sentence, open, close);
    if (!parts) diagnose("week data: no answer in {}{} in \"{}\"", open, close, sentence);
    return parts;
}

void appendSyllables(std::vector<Syllable>& row, std::string_view text) {
    for (const Syllable& syllable : lineSyllables(chineseEntries(text))) {
        // An entry without hanzi is left out, so that it takes no place in the row.
        if (!syllable.hanzi.empty()) row.push_back(syllable);
    }
}

}  // namespace

DictationBoard::DictationBoard(Clip& step)
    : text(step.clip("motion_set_mc.text_mc.split_loader_mc"), {.rowY = {99.75, 72}},
           step.child("motion_set_mc.band_mc")),
      exams{&step.clip("exam_1"), &step.clip("exam_2")} {
    for (Clip* exam : exams) exam->hide();
}

void DictationBoard::Fquestion(std::string_view sentence, std::string_view choices,
                               Language language) {
    switch (language) {
        case Language::eng: showEnglish(sentence); break;
        case Language::chi: showChinese(sentence); break;
        case Language::kor:
        // No brackets are looked for in these two languages: the whole sentence is covered, not
        // just the answer.
        case Language::vie: text.show(coverAllWords(sentence), language); break;
    }
    FsetExam(choices, language);
}

void DictationBoard::showEnglish(std::string_view sentence) {
    const auto parts = answerIn(sentence, '(', ')');
    if (!parts) return text.show(sentence, Language::eng);
    // One space for each character, not each byte: "I (like) tea" becomes "I (    ) tea".
    const std::string gap(characters(parts->answer).size(), ' ');
    text.show(fmt::format("{}({}){}", parts->before, gap, parts->after), Language::eng);
}

void DictationBoard::showChinese(std::string_view sentence) {
    const auto parts = answerIn(sentence, '[', ']');
    if (!parts) return text.show(sentence, Language::chi);

    std::vector<Syllable> row;
    appendSyllables(row, parts->before);
    row.push_back({"[", ""});
    // These indexes enclose the answer but not its brackets, which stay visible. With two
    // syllables before it and three in it, "[" is block 2, blocks 3 to 5 are hidden and "]" is
    // block 6.
    const std::size_t answerBegin = row.size();
    appendSyllables(row, parts->answer);
    const std::size_t answerEnd = row.size();
    row.push_back({"]", ""});
    appendSyllables(row, parts->after);

    const std::vector<Clip*> blocks = text.FsetChiBlock(row);
    for (std::size_t i = answerBegin; i < answerEnd; ++i) blocks[i]->hide();
}

void DictationBoard::FsetExam(std::string_view choices, Language language) {
    const std::vector<std::string> texts = split(choices, "/");
    // Without a wrong choice only the right one is shown, and the loop skips the other before it
    // could read a second text.
    const bool hasWrongOne = texts.size() > 1;
    if (!hasWrongOne) diagnose("week data: only one choice in \"{}\"", choices);

    // For "cat/dog" and a draw of 1, the first choice reads "dog" and the second "cat".
    const int right = exams[0]->stage().random.below(2);
    clicks = {};
    for (const int choice : {0, 1}) {
        Clip& exam = *exams[choice];
        exam.gotoAndStop(idleFrame);
        exam.setVisible(choice == right || hasWrongOne);
        if (!exam.visible()) continue;
        showExamText(exam, texts[choice == right ? 0 : 1], language);
        exam.setButton(true);
        clicks += exam.onClick([this, choice, right] { pick(choice, right); });
    }
}

void DictationBoard::pick(int choice, int right) {
    // Disconnecting before the answer is reported keeps a question to one answer. The right choice
    // is marked below even if the other was picked.
    withdraw();
    exams[right]->gotoAndStop(markedFrame);
    if (choice == right) {
        for (Clip* exam : exams) exam->setButton(false);
    }
    answered(choice == right);
}

void DictationBoard::withdraw() {
    clicks = {};
}

}  // namespace vovo
