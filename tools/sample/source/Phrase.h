// One word or sentence in the four languages, and the forms in which the week data carries it.
//
// A text may hold marks: "/" between the pieces of a sentence, "|" where a long one breaks (which
// also ends a piece), and round brackets about the words that a dictation asks for.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace vovo::sample {

enum class Language { eng, kor, chi, vie };

constexpr std::array languages{Language::eng, Language::kor, Language::chi, Language::vie};

// The name of a language in element, attribute and folder names.
const char* codeOf(Language language);

// The pieces of a text between separators, without the spaces around them and without empty ones.
std::vector<std::string> split(std::string_view text, std::string_view separators = " \n");

std::string capitalized(const std::string& text);

std::size_t countHanzi(const std::string& text);

// Chinese comes out of every form but spoken() as each hanzi with its pinyin in parentheses.
struct Phrase {
    std::array<std::string, languages.size()> texts;
    // One syllable for each hanzi.
    std::vector<std::string> pinyin;

    const std::string& operator[](Language language) const {
        return texts[static_cast<std::size_t>(language)];
    }

    std::string plain(Language language, std::string_view lineBreak = " ") const;
    std::string inPieces(Language language) const;
    // With the answer marked as the dictation expects it: "( )" in English, "[ ]" in Chinese.
    std::string withGap(Language language) const;
    std::string answer(Language language) const;
    // What the synthesiser is given. Chinese is numbered pinyin, which leaves it no reading to
    // guess.
    std::string spoken(Language language) const;

    // With every "{word}" and "{Word}" replaced.
    Phrase filledWith(const Phrase& word) const;
};

}  // namespace vovo::sample
