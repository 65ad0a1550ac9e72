// The sound of a story, a song or a chant, and the frames on which its lines and words fall.
#pragma once

#include "sample/Lesson.h"
#include "sample/source/Course.h"
#include "sound/Audio.h"
#include "sound/Speech.h"

namespace vovo::sample {

// Songs, chants and dances all keep this beat.
constexpr int framesPerBeat = 15;

struct Recording {
    Audio voice;
    // Everything that is heard, the voice included.
    Audio mix;
    Timing timing;
};

// A text that would run a little over the time is hurried to fit; a much longer one is left alone.
Speech speakWithin(const std::string& text, Voice voice, double seconds);

Recording recordStory(const Script& story, const Audio& music);

Recording recordSong(const Script& song);

// The song's words to drums, in the song's own timing.
Recording recordSongAsChant(const Script& song);

Recording recordWordChant(const Script& chant);

// The same, with drums to dance to.
Recording withDrums(Recording song);

}  // namespace vovo::sample
