// One PocketSphinx decoder, which measures how well an utterance fits a text.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "server/speech/Lexicon.h"
#include "server/speech/Recording.h"

namespace vovo {

/// For one thread at a time.
class Recogniser {
public:
    /// Throws std::runtime_error if the acoustic model cannot be loaded.
    explicit Recogniser(const std::filesystem::path& model);
    ~Recogniser();

    /// How much worse the words explain the utterance than the best free run of phones does, for
    /// each 10 ms that they last, in the decoder's units of log likelihood. An odd voice or a poor
    /// microphone harms both alike, so the right text lies near 0 whoever says it. Nothing, if the
    /// words cannot be laid over the utterance at all.
    std::optional<double> misfit(const Recording& utterance,
                                 const std::vector<Pronunciations>& words);

    /// The decoder never forgets a word. True once it has met so many that it should be replaced.
    bool isFull() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

}  // namespace vovo
