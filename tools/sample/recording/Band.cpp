/*
 * Writes chords and drums as notes counted in beats, has instruments play them and mixes the
 * results at fixed volumes. Chords and drums are separate layers for callers to combine. A round
 * lays a marimba melody over the chords, then folds what rings on past its end back onto its
 * start.
 */
#include "sample/recording/Band.h"

namespace vovo::sample {

Audio playChords(const std::vector<Chord>& bars, double tempo) {
    Tune bass;
    Tune strum;
    for (const Chord& chord : bars) {
        const double bar = bass.beats;
        bass.notes.push_back({chord.root - 24, bar, 1.5});
        bass.notes.push_back({chord.root - 17, bar + 2, 1.5});
        // C major, root 60, gives the keys 60, 64 and 55, as its fifth, 67, wraps down an octave.
        for (const int interval : {0, chord.minor ? 3 : 4, 7}) {
            // Within the octave below the middle E, which leaves the voice room above.
            const int key = 53 + (chord.root + interval - 53) % 12;
            for (const double beat : {1.0, 3.0, 3.5}) {
                // Higher intervals start a little later, the fifth by 0.042 of a beat, which makes
                // a strum.
                strum.notes.push_back({key, bar + beat + interval * 0.006, 0.5});
            }
        }
        bass.beats = strum.beats = bar + 4;
    }
    return Audio()
        .mix(bass.play(Instrument::bass, tempo), 0, 0.4F)
        .mix(strum.play(Instrument::pluck, tempo), 0, 0.16F);
}

Audio playDrums(int beats, double tempo) {
    const auto pattern = [&](const char* twoBeats, Instrument drum) {
        return Tune::parse(twoBeats).repeated(beats / 2).play(drum, tempo);
    };
    return Audio()
        .mix(pattern("x r", Instrument::kick), 0, 0.45F)
        .mix(pattern("r x", Instrument::clap), 0, 0.2F)
        .mix(pattern("r:0.5 x:0.5 r:0.5 x:0.5", Instrument::shaker), 0, 0.1F);
}

Audio playRound(const Music& music) {
    Audio round = playChords(music.chords, music.tempo);
    round.mix(music.melody.play(Instrument::marimba, music.tempo), 0, 0.45F).reverberate(0.2F);
    const double seconds = music.melody.beats * 60 / music.tempo;
    // The tail is copied here because resize then cuts it off.
    const auto end = round.samples.begin() + static_cast<long>(Audio::samplesIn(seconds));
    const Audio ring{{end, round.samples.end()}};
    return round.resize(seconds).mix(ring);
}

}  // namespace vovo::sample
