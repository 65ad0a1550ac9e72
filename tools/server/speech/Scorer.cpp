#include "server/speech/Scorer.h"

#include <algorithm>

#include "server/speech/Utterance.h"

namespace vovo {
namespace {

constexpr double passScore = 1000;
// No sentence of a course comes near these, and the work grows with their product.
constexpr size_t longestUtteranceSeconds = 30;
constexpr size_t mostWords = 80;

/// The misfit that scores exactly passScore; docs/server.md has the measurements behind it.
/// English phones fit Mandarin more loosely, even when the text is right.
double passLine(Tongue tongue) {
    return tongue == Tongue::mandarin ? 28 : 22;
}

}  // namespace

int Scorer::score(const Recording& recording, const std::string& text, Tongue tongue) {
    const auto utterance = findUtterance(recording);
    if (!utterance || utterance->samples.size() > longestUtteranceSeconds * utterance->rate) {
        return 0;
    }
    const auto words = lexicon().pronounce(text, tongue);
    if (words.size() > mostWords) return 0;
    const auto misfit = recognisers.borrow()->misfit(*utterance, words);
    if (!misfit) return 0;
    return static_cast<int>(passScore * std::clamp(2 - *misfit / passLine(tongue), 0.0, 2.0));
}

std::filesystem::path Scorer::modelFolder() {
    return VOVO_SPEECH_MODEL_DIR;
}

const Lexicon& Scorer::lexicon() {
    const std::lock_guard lock(lexiconMutex);
    if (!loadedLexicon) loadedLexicon.emplace(modelFolder() / "cmudict-en-us.dict");
    return *loadedLexicon;
}

}  // namespace vovo
