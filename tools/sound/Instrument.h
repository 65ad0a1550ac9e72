// The instruments of the tune synthesiser: what one note of each sounds like.
#pragma once

#include "sound/Audio.h"

namespace vovo {

enum class Instrument {
    bell,
    marimba,
    pluck,
    bass,
    flute,
    horn,
    woodblock,
    // These three have no pitch.
    kick,
    clap,
    shaker,
};

// One note that is held for `seconds`, with its peak at 1. It rings on a little after that.
Audio strike(Instrument instrument, double hertz, double seconds);

// A pure tone that slides from one pitch to another while it dies away: a pop or a bubble.
Audio glide(double fromHertz, double toHertz, double seconds);

// A breath of noise that swells and fades while its colour slides: a whoosh.
Audio breath(double fromHertz, double toHertz, double seconds);

}  // namespace vovo
