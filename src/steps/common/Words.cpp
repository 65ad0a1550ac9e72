/*
 * Builds the word lists of the courses, turning each listed word into texts, a picture address and
 * the sound addresses to try in turn. File names come from the text as the data lists it, which is
 * why withoutSenseNumber, where it is used, gets the finished word. In the phonics state the words
 * come from the session's own list instead of the week data.
 */
#include "steps/common/Words.h"

#include "steps/common/HalfListSplit.h"
#include "steps/common/WordSoundRule.h"

namespace vovo {
namespace {

// Keeps the order of the names, so the second address is the one for the retry.
std::vector<std::string> soundAddresses(const std::string& root, Language language,
                                        const SoundNames& names) {
    std::vector<std::string> addresses;
    for (const std::string& name : names) {
        addresses.push_back(fmt::format("{}/words/mp3/{}/{}.mp3", root, toString(language), name));
    }
    return addresses;
}

Word kindergartenWord(const SessionState& state, const LessonItem& item, std::string picture) {
    Word word{item.text, std::move(picture)};
    for (const Language language : allLanguages) {
        // The English word names the file in each language's folder: for "apple", the kor folder
        // is asked for "Apple.mp3" and then "apple.mp3".
        word.sound[language] =
            soundAddresses(contentRoot(state), language, WordSoundRule(item.text.eng));
    }
    return word;
}

/// A word of two senses is listed with a number, which names its files but is not for the child.
Word withoutSenseNumber(Word word) {
    // Only the text changes. The addresses were built before, so the picture of "brother2" is
    // still looked for as "brother2.jpg".
    if (word.text.eng == "brother2") word.text.eng = "brother";
    return word;
}

// The caller passes the naming rule, since the lists for learning and for shadowing ask for
// differently written sound names. Only the English text is filled in.
std::vector<Word> phonicsWords(const SessionState& state,
                               SoundNames (*soundNames)(const std::string&)) {
    const std::string root = contentRoot(state);
    std::vector<Word> words;
    for (const std::string& text : state.phonicsWordsAry) {
        words.push_back({
            .text = {.eng = text},
            .picture = fmt::format("{}/words/jpg/{}.jpg", root, lowerCase(text)),
            .sound = {soundAddresses(root, Language::eng, soundNames(text))},
        });
    }
    return words;
}

}  // namespace

std::vector<Word> themeWords(MainShell& shell, int reviewNum) {
    const SessionState& state = shell.state;
    const ContentPass pass = ReviewMonthRule(state, ReviewRotation::sixPass, reviewNum);
    const std::string folder = contentRoot(state) + monthHalfFolder(state.choiceLevel, pass);
    std::vector<Word> words;
    for (const LessonItem& item : readItems(shell.weekData.holder(pass), "words")) {
        words.push_back(withoutSenseNumber(kindergartenWord(
            state, item, fmt::format("{}/02_Theme_Words/jpg/{}.jpg", folder, item.text.eng))));
    }
    return words;
}

std::vector<Word> animatedWords(MainShell& shell, int /*reviewNum*/) {
    const SessionState& state = shell.state;
    const std::string folder = contentRoot(state) + levelFolder(state.choiceLevel) + "/word_swf/";
    std::vector<Word> words;
    for (const LessonItem& item : shell.weekData.mergedItems(state, "words")) {
        // The address has no extension, unlike that of a still picture; the animated flag set
        // below tells the two kinds apart.
        words.push_back(kindergartenWord(state, item, folder + item.text.eng));
        words.back().animated = true;
    }
    return words;
}

std::vector<Word> elementaryWords(MainShell& shell, int /*reviewNum*/) {
    const SessionState& state = shell.state;
    if (state.phonicsState) {
        return phonicsWords(
            state, [](const std::string& word) { return elementaryWordSoundRule(word, {}); });
    }

    const std::string folder = elementaryWeekFolder(state, "01_Word");
    const HalfList half = chosenHalf(state, shell.weekData, "words");
    std::vector<Word> words;
    for (const LessonItem& item : half.items) {
        Word word{item.text, fmt::format("{}/jpg/{}.jpg", folder, lowerCase(item.text.eng))};
        // Chinese is left out because its sounds are named by number and lie in the week's folder,
        // not under the course's root. It gets its addresses below.
        for (const Language language : {Language::eng, Language::kor, Language::vie}) {
            word.sound[language] =
                soundAddresses(elementaryRoot(state), language,
                               elementaryWordSoundRule(item.text.eng, item.n[language]));
        }
        // Counts the words already added, so it must be worked out before the push: with a
        // start_idx_num of 5, the third word gets 5 + 2 + 1 = 8.
        const auto number = half.start_idx_num + words.size() + 1;
        // There is no second spelling of a number, so the retry asks for the same address again.
        word.sound.chi.assign(2, fmt::format("{}/mp3/chi/{}.mp3", folder, number));
        words.push_back(withoutSenseNumber(std::move(word)));
    }
    return words;
}

std::vector<Word> wordsToShadow(MainShell& shell) {
    if (!shell.state.phonicsState) return elementaryWords(shell, 1);
    return phonicsWords(shell.state, [](const std::string& word) {
        // The word is tried first as it is listed, without the capital that
        // elementaryWordSoundRule would give it: "cat" asks for "cat" twice here, but for "Cat"
        // and then "cat" in elementaryWords.
        return SoundNames{word, lowerCase(word)};
    });
}

}  // namespace vovo
