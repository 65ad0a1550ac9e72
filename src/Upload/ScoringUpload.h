// What the scoring server is sent about one recording: its text and its sound, in the form that
// the server's peers have always had them.
#pragma once

#include "Upload/GorvexUploadPostHelper.h"
#include "platform/Samples.h"

namespace vovo {

/// Without the quotes, brackets and most other marks, which the server does not read. Spaces,
/// full stops and the Chinese commas stay.
std::string withoutScoringMarks(std::string_view text);

struct ScoringFields {
    std::string SENTENCE;
    /// "E", "K" or "C".
    std::string_view LANGUAGE;
    std::string CID;
};

/// A 16-bit WAV whose RIFF length counts the whole file, 8 more than the rule says, since a peer
/// may rely on it; and an AUDIOSAMPLE of 11025, whatever the rate.
Request::Body scoringPostData(GorvexUploadPostHelper& helper, const Samples& recording,
                              const ScoringFields& fields);

}  // namespace vovo
