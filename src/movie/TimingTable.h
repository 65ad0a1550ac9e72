// What happens on which frame of a movie, as its movie.xml tells. See docs/formats.md.
#pragma once

#include <vector>

#include "platform/Xml.h"

namespace vovo {

struct TimingTable {
    struct Sentence {
        int first = 0;
        int last = 0;
        /// The frames on which its English words begin.
        std::vector<int> words;
    };

    /// The frames before this one are for a player to set itself up in.
    static constexpr int earliestFrame = 5;

    /// In order, and none overlaps another.
    std::vector<Sentence> sentences;
    /// The frames on which a star is won.
    std::vector<int> stars;

    /// For a movie of that many frames, whose last is kept for its end.
    static Result<TimingTable> read(const XmlElement& manifest, int frames);

    /// The number, from 1, of the last sentence that has begun by that frame; 0 if none has.
    int sentenceAt(int frame) const;
};

}  // namespace vovo
