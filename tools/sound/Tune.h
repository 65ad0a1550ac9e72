// Tunes written as text, and played by an instrument.
//
//   C4 E4 G4:2 | F#4:0.5 Bb4:0.5 r C4+E4+G4:2 | x x
//
// A note is its letter, "#" or "b", and its octave; "+" joins notes to a chord. ":2" gives the
// beats, 1 if absent. "r" is a rest, "x" a drum stroke, and bar lines are only for the reader.
#pragma once

#include <string_view>
#include <vector>

#include "sound/Audio.h"
#include "sound/Instrument.h"

namespace vovo {

struct Note {
    // The MIDI number: C4 is 60.
    int key = 60;
    // Both in beats.
    double start = 0;
    double length = 1;
};

struct Tune {
    std::vector<Note> notes;
    double beats = 0;

    // Throws std::runtime_error, which names the word that it cannot read.
    static Tune parse(std::string_view text);

    Tune repeated(int times) const;

    // At least `beats` long, plus the ring of the last note. One note peaks at 0.5.
    Audio play(Instrument instrument, double beatsPerMinute) const;
};

}  // namespace vovo
