// Scores a recording against the text that was to be said.
#pragma once

#include <mutex>
#include <optional>
#include <string>

#include "server/speech/Lexicon.h"
#include "server/speech/RecogniserPool.h"

namespace vovo {

/// Loads nothing until it is first needed. Any thread may call it.
class Scorer {
public:
    /// From 0 to 2000; above 1000 is a pass.
    int score(const Recording& recording, const std::string& text, Tongue tongue);

private:
    static std::filesystem::path modelFolder();
    const Lexicon& lexicon();

    std::mutex lexiconMutex;
    std::optional<Lexicon> loadedLexicon;
    RecogniserPool recognisers{modelFolder() / "en-us"};
};

}  // namespace vovo
