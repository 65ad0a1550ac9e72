/*
 * Builds sentence lists for two courses, pairing the texts from the week data with media
 * addresses. Files are named by number, so a sentence's place in its list decides which picture
 * and sounds it gets. Nothing is loaded here, and whether a file exists is not checked.
 */
#include "steps/common/Sentences.h"

#include "steps/common/HalfListSplit.h"

namespace vovo {
namespace {

PerLanguage<std::string> soundAddresses(const std::string& folder, const std::string& name) {
    PerLanguage<std::string> addresses;
    for (const Language language : allLanguages) {
        addresses[language] = fmt::format("{}/mp3/{}/{}.mp3", folder, toString(language), name);
    }
    return addresses;
}

std::string patternFolder(const SessionState& state) {
    return elementaryWeekFolder(state, "02_Patterns");
}

// The picture list stays empty here: elementarySentences fills it afterwards, while
// exerciseSentence leaves it so. Spaces are taken out of the Chinese text only.
Sentence elementarySentence(const SessionState& state, const LessonItem& item,
                            const std::string& soundName) {
    Sentence sentence{item.text, {}, soundAddresses(patternFolder(state), soundName)};
    std::erase(sentence.text.chi, ' ');
    return sentence;
}

/// The pictures come in eight sets, which the two formats number differently.
std::vector<std::string> elementaryPictures(const SessionState& state, int number) {
    const int week = state.choiceWeekNum;
    // The jpg set goes by the month: week 2 is set 2 in an odd month and set 6 in an even one. The
    // png set goes by the half of the month instead, so its number is the same in each month. The
    // jpg is tried first.
    const int jpgSet = state.choiceMonth % 2 == 1 ? week : week + 4;
    const int pngSet = halfOfWeek(week) == MonthHalf::weeks12 ? week : week + 4;
    return {fmt::format("{}/jpg/{}-{}.jpg", patternFolder(state), jpgSet, number),
            fmt::format("{}/jpg/{}-{}.png", patternFolder(state), pngSet, number)};
}

}  // namespace

std::vector<Sentence> patternSentences(MainShell& shell, int reviewNum) {
    const SessionState& state = shell.state;
    const ContentPass pass = ReviewMonthRule(state, ReviewRotation::sixPass, reviewNum);
    const std::string folder =
        contentRoot(state) + monthHalfFolder(state.choiceLevel, pass) + "/03_Pattern_Practice";
    std::vector<Sentence> sentences;
    for (const LessonItem& item : readItems(shell.weekData.holder(pass), "pattern")) {
        // The size before the push gives numbers from 1 in list order, so leaving an item out
        // would shift the files of those after it.
        const std::string number = std::to_string(sentences.size() + 1);
        sentences.push_back({item.text,
                             {fmt::format("{}/jpg/{}.jpg", folder, number)},
                             soundAddresses(folder, number)});
    }
    return sentences;
}

std::vector<Sentence> elementarySentences(MainShell& shell, int /*reviewNum*/) {
    const HalfList half = chosenHalf(shell.state, shell.weekData, "patterns");
    std::vector<Sentence> sentences;
    int number = half.start_idx_num;
    for (const LessonItem& item : half.items) {
        // The number is raised before use: with a start_idx_num of 5, the first sentence gets the
        // files numbered 6. The pictures below rely on the same raised number.
        sentences.push_back(elementarySentence(shell.state, item, std::to_string(++number)));
        sentences.back().picture = elementaryPictures(shell.state, number);
    }
    return sentences;
}

Sentence exerciseSentence(const SessionState& state, const LessonItem& item) {
    // The sound is named by the item's own num, not by its place among the exercises.
    return elementarySentence(state, item, item.num.value_or(""));
}

}  // namespace vovo
