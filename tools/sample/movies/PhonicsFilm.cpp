#include "sample/movies/PhonicsFilm.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "sample/Media.h"
#include "sample/source/Element.h"
#include "sound/Speech.h"

namespace vovo::sample {
namespace {

// The lengths of the parts, and the frame of a word on which its star sets off.
constexpr int openingFrames = 120;
constexpr int wordFrames = 180;
constexpr int closingFrames = 100;
constexpr int starFrame = 146;

constexpr double tileStep = 96;
// Between the mascot and the edge, a row holds this many tiles at their full size. A longer word's
// are smaller.
constexpr double tilesAtFullSize = 7.5;
constexpr double souvenirStep = 280;

// Where the nth of a row of things stands, from the row's middle.
double placeInRow(std::size_t n, std::size_t count, double step) {
    return (double(n) - double(count - 1) / 2) * step;
}

// Which letters of the word are the unit's. "_" stands for any letter, which is not one of them,
// and the unit "xyz" is about each of its letters alone.
std::vector<bool> unitLetters(const std::string& word, const std::string& letters) {
    std::vector<bool> marked(word.size());
    const auto found =
        std::search(word.begin(), word.end(), letters.begin(), letters.end(),
                    [](char ofWord, char wanted) { return wanted == '_' || wanted == ofWord; });
    if (found == word.end()) {
        const auto single = word.find_first_of(letters);
        if (single != std::string::npos) marked[single] = true;
        return marked;
    }
    const auto start = static_cast<std::size_t>(found - word.begin());
    for (std::size_t i = 0; i < letters.size(); ++i) marked[start + i] = letters[i] != '_';
    return marked;
}

std::string tilesOf(const std::string& word, const std::string& letters) {
    const auto marked = unitLetters(word, letters);
    std::string tiles;
    for (std::size_t n = 0; n < word.size(); ++n) {
        tiles += fmt::format(
            "      <letter_tile letter=\"{}\" n=\"{}\" x=\"{}\"{}/>\n", word[n], n,
            placeInRow(n, word.size(), tileStep),
            marked[n] ? R"( color="coral" lip="coral-dark" ink="white" jump="26")" : "");
    }
    const double scale = std::min(1.0, tilesAtFullSize / double(word.size()));
    if (scale == 1) return tiles;
    return fmt::format("      <clip scale=\"{:.3f}\">\n{}      </clip>\n", scale, tiles);
}

std::string invitation(const std::string& letters) {
    std::string text = "Let's read with";
    for (const char letter : letters) {
        if (letter != '_') text += fmt::format(" {:c}.", std::toupper(letter));
    }
    return text;
}

}  // namespace

Bytes phonicsMovie(MovieDraft draft, const PhonicsUnit& unit, const ContentFolder& folder) {
    std::string parts;
    int next = 2;
    const auto addPart = [&](const char* name, int frames, const std::string& attributes,
                             const std::string& content) {
        parts += fmt::format("    <{0} frames=\"{1}-{2}\" {3}>\n{4}    </{0}>\n", name, next,
                             next + frames - 1, attributes, content);
        next += frames;
    };

    const std::string letters = fmt::format("letters=\"{}\"", unit.letters);
    draft.addSound("letters", speak(invitation(unit.letters), {.pace = 1.1}).audio);
    addPart("opening", openingFrames, letters, "");

    std::string stars;
    std::string souvenirs;
    for (std::size_t n = 0; n < unit.words.size(); ++n) {
        const Word& word = unit.words[n];
        draft.add(fmt::format("pictures/{}.svg", word.name()), sample::readFile(word.picture));
        draft.add(fmt::format("sounds/words/{}.mp3", word.name()),
                  sample::readFile(folder.file(media::wordSound(word, Language::eng))));
        stars += fmt::format("  <star frame=\"{}\"/>\n", next + starFrame - 1);
        addPart("word", wordFrames, fmt::format("word=\"{}\" {}", word.name(), letters),
                tilesOf(word.name(), unit.letters));
        souvenirs += fmt::format("      <souvenir word=\"{}\" n=\"{}\" x=\"{}\"/>\n", word.name(),
                                 n, placeInRow(n, unit.words.size(), souvenirStep));
    }
    addPart("closing", closingFrames, "", souvenirs);

    draft.addKitAndStars();
    draft.addSymbols("phonics.xml");
    return draft.sign(
        "phonics", "main", stars,
        fmt::format("  <unit name=\"main\" last=\"{}\">\n{}  </unit>\n", next - 1, parts));
}

}  // namespace vovo::sample
