/*
 * Copies the course and overwrites texts in the copy, going round the week's lists as often as the
 * course's own lists need.
 */
#include "sample/source/HardWeek.h"

namespace vovo::sample {
namespace {

// The list must not be empty. With three items, indices 0 to 4 give items 0, 1, 2, 0, 1.
template <class Item>
const Item& inTurn(const std::vector<Item>& items, std::size_t index) {
    return items[index % items.size()];
}

void harden(Script& script, const HardWeek& week) {
    for (std::size_t i = 0; i < script.lines.size(); ++i) {
        script.lines[i].text = inTurn(week.lines, i);
    }
}

}  // namespace

Course hardened(const Course& course, const HardWeek& week) {
    Course hard = course;
    Theme& theme = hard.themes.at(hardTheme);
    theme.words = week.words;
    for (std::size_t i = 0; i < theme.sentences.size(); ++i) {
        const Sentence& text = inTurn(week.sentences, i);
        theme.sentences[i].text = text.text;
        theme.sentences[i].wrongAnswer = text.wrongAnswer;
    }
    for (Dialogue& dialogue : theme.dialogues) {
        for (std::size_t i = 0; i < dialogue.lines.size(); ++i) {
            dialogue.lines[i] = inTurn(week.talk, i);
        }
    }
    // Pointers, so that the loop changes the lists of `hard` and not copies of them.
    for (auto* scripts : {&theme.stories, &theme.wordChants}) {
        for (Script& script : *scripts) harden(script, week);
    }
    // This takes in the song of every theme, not just that of hardTheme.
    for (Theme& quarter : hard.themes) harden(quarter.song, week);
    harden(hard.goodbyeSong, week);
    return hard;
}

}  // namespace vovo::sample
