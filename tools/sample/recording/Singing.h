// Makes a spoken word sing: the same voice and consonants, with the vowels drawn out on notes.
#pragma once

#include <span>

#include "sound/Audio.h"

namespace vovo::sample {

// The MIDI `keys` share the time evenly. Without any, the word keeps its own melody and only its
// length changes.
Audio sing(const Audio& word, double seconds, std::span<const int> keys);

}  // namespace vovo::sample
