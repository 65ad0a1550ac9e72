#include "server/speech/Lexicon.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "server/speech/Phones.h"

namespace vovo {
namespace {

// In bytes. eSpeak NG works in buffers of a fixed size.
constexpr size_t longestWord = 48;

/// The length of the letter, digit, hanzi or Hangul syllable that the text begins with, else 0.
size_t letterLength(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    if (lead < 0x80) return std::isalnum(lead) ? 1 : 0;
    const size_t length = lead == 0xC3 ? 2 : lead >= 0xE4 && lead <= 0xED ? 3 : 0;
    const auto continues = [](char byte) { return (byte & 0xC0) == 0x80; };
    return length > 0 && length <= text.size() &&
                   std::ranges::all_of(text.substr(1, length - 1), continues)
               ? length
               : 0;
}

/// The application sends "don't" as "dont" and "T-shirt" as "Tshirt".
std::string plainSpelling(std::string word) {
    std::erase_if(word, [](char c) { return c == '\'' || c == '-'; });
    for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return word;
}

std::vector<std::string> wordsOf(const std::string& text) {
    const std::string plain = plainSpelling(text);
    std::vector<std::string> words(1);
    for (std::string_view rest = plain; !rest.empty();) {
        const size_t length = letterLength(rest);
        if (length == 0 || words.back().size() + length > longestWord) words.emplace_back();
        words.back() += rest.substr(0, length);
        rest.remove_prefix(std::max<size_t>(length, 1));
    }
    std::erase(words, "");
    return words;
}

}  // namespace

Lexicon::Lexicon(const std::filesystem::path& dictionary) {
    std::ifstream file(dictionary);
    for (std::string word, phones; file >> word >> std::ws && std::getline(file, phones);) {
        // "read(2)" is the second way of saying "read".
        Pronunciations& known = english[plainSpelling(word.substr(0, word.find('(')))];
        if (std::ranges::count(known, phones) == 0) known.push_back(phones);
    }
    if (english.empty()) throw std::runtime_error(dictionary.string() + ": cannot be read");
}

std::vector<Pronunciations> Lexicon::pronounce(const std::string& text, Tongue tongue) const {
    std::vector<Pronunciations> pronounced;
    for (const std::string& word : wordsOf(text)) {
        if (const auto known = english.find(word); known != english.end()) {
            pronounced.push_back(known->second);
            continue;
        }
        // A number, or a run of hanzi, comes back as several words.
        std::istringstream spoken(transcribe(word, tongue));
        for (std::string ipa; spoken >> ipa;) {
            const std::string phones = nearestPhones(ipa, tongue);
            if (!phones.empty()) pronounced.push_back({phones});
        }
    }
    return pronounced;
}

}  // namespace vovo
