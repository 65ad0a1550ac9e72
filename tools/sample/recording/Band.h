// The accompaniment under songs, chants and stories.
#pragma once

#include "sample/source/Course.h"
#include "sound/Audio.h"

namespace vovo::sample {

// Bass and strummed chords, a bar of four beats for each.
Audio playChords(const std::vector<Chord>& bars, double tempo);

Audio playDrums(int beats, double tempo);

// One round of the music, which joins its own beginning without a seam.
Audio playRound(const Music& music);

}  // namespace vovo::sample
