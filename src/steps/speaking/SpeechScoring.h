// Has a recording scored against the text that the learner was to say.
#pragma once

#include "core/MainShell.h"

namespace vovo {

/// The text as the server wants it: hanzi without pinyin, and most punctuation gone.
std::string scoringSentence(std::string_view text, Language language);

/// A reply without a score counts as 0.
int scoreIn(const XmlElement& reply, Language language);

enum class Verdict {
    pass,
    fail,
    /// The request failed, or there is no server for the language.
    unscored,
};

class SpeechScoring {
public:
    SpeechScoring(MainShell& shell, Node& loading_mc);

    /// Abandons an earlier request. `done` is never called before this has returned.
    void FrecordScoreCheck(const Samples& recording, std::string_view text, Language language,
                           std::function<void(Verdict)> done);
    void cancel();

    /// It shows while a request runs.
    Node& loading_mc;

private:
    MainShell& shell;
    Handle urlLoader;
};

}  // namespace vovo
