/*
 * Turns scripts into voice, mix and timing on one grid of frames. Each recorder places speech or
 * sung words at frames and notes the same frames in the timing, so captions and sound agree. It
 * then builds a band of the same length, and finished() joins the two. Songs and their chanted
 * form share wordsOnBeats and the frame count, so their timings match. Word chants and stories let
 * the length of the speech decide where the next line begins.
 */
#include "sample/recording/Recording.h"

#include <algorithm>
#include <cmath>

#include "sample/recording/Band.h"
#include "sample/recording/Singing.h"

namespace vovo::sample {
namespace {

// In beats per minute, chosen so that a beat of the music lasts exactly framesPerBeat frames.
constexpr double tempo = 60.0 * framesPerSecond / framesPerBeat;
constexpr int bar = 4 * framesPerBeat;
constexpr int songLine = 2 * bar;
// A caption comes a little before its first word.
constexpr int captionLead = 3;
// Between two lines a speak-along must be able to stop without cutting a word.
constexpr int breath = 15;
constexpr Chord homeChord{};
constexpr Voice chanter{.speaker = Speaker::girl, .pace = 1.1, .excited = true};

double secondsOf(int frames) {
    return 1.0 * frames / framesPerSecond;
}

int framesOf(double seconds) {
    return static_cast<int>(std::lround(seconds * framesPerSecond));
}

// For frames from zero up: with a unit of 30, 61 becomes 90 and 60 stays 60.
int roundedUp(int frames, int unit) {
    return (frames + unit - 1) / unit * unit;
}

// The reference points into the vector of lines, so it holds only until the next line is begun.
TimedLine& beginLine(Recording& recording, int frame) {
    return recording.timing.lines.emplace_back(TimedLine{.first = frame - captionLead});
}

// Adds to the line that was begun last.
void say(Recording& recording, const Speech& speech, int frame) {
    recording.voice.mix(speech.audio, secondsOf(frame));
    TimedLine& line = recording.timing.lines.back();
    for (const SpokenWord& word : speech.words) line.words.push_back(frame + framesOf(word.start));
    // The rounding may go down, so one more frame keeps the line from ending before its sound
    // does.
    line.last = frame + framesOf(speech.audio.seconds()) + 1;
}

Recording finished(Recording recording, int frames, const Audio& band) {
    recording.timing.frames = frames;
    // The voice is copied, so that recording.voice stays without reverberation or band.
    recording.mix = Audio(recording.voice).reverberate(0.08F).mix(band);
    // The length is set first, because the fade has to fall on the final end.
    recording.mix.resize(secondsOf(frames)).fade(0, 0.6).normalize();
    return recording;
}

Audio cut(const Speech& speech, const SpokenWord& word) {
    const auto at = [&](double time) {
        const auto& samples = speech.audio.samples;
        // A word may be timed to end after the last sample, so the position is held within the
        // audio.
        return samples.begin() +
               static_cast<long>(std::min(Audio::samplesIn(time), samples.size()));
    };
    return {{at(word.start), at(word.end)}};
}

enum class Delivery { sung, chanted };

// Every word on the beat of its first note, after a bar's introduction.
Recording wordsOnBeats(const Script& song, Delivery delivery) {
    constexpr Voice singer{.pace = 1.15, .monotone = true};
    constexpr int gap = 1;
    const bool sung = delivery == Delivery::sung;
    Recording recording;
    int lineStart = bar;
    for (const Line& line : song.lines) {
        TimedLine& timed = beginLine(recording, lineStart);
        // With a line at frame 60 the caption runs from 57 to 162, and the next one begins at 177,
        // a breath later.
        timed.last = timed.first + songLine - breath;
        const Speech speech = speak(line.text.spoken(Language::eng), sung ? singer : chanter);
        int frame = lineStart;
        for (std::size_t i = 0; i < line.notes.size(); ++i) {
            const int next = frame + framesPerBeat * static_cast<int>(line.notes[i].size());
            // A one-beat word at frame 60 gets 14 frames, up to one before the next word. One on
            // the seventh beat, at 150, gets only 12, because the line ends at 162.
            const double room = secondsOf(std::min(next - gap, timed.last) - frame);
            const Audio spoken = cut(speech, speech.words.at(i));
            // A chanted word keeps its spoken length within 70 to 100 percent of its room. Without
            // keys, sing changes the length but not the melody.
            const double chantedLength = std::min(room, std::max(spoken.seconds(), room * 0.7));
            Audio word = sung ? sing(spoken, room, line.notes[i]) : sing(spoken, chantedLength, {});
            recording.voice.mix(word.normalize(0.7F), secondsOf(frame));
            timed.words.push_back(frame);
            frame = next;
        }
        lineStart += songLine;
    }
    return recording;
}

// A bar of introduction, two bars for each line and a closing bar: four lines take 60 + 480 + 60 =
// 600 frames.
int framesOf(const Script& song) {
    return bar + songLine * static_cast<int>(song.lines.size()) + bar;
}

// Three and a half beats, which fit into the bar before the first word.
Audio opening() {
    return Tune::parse("C5:0.5 E5:0.5 G5:0.5 E5:0.5 C6:1.5").play(Instrument::marimba, tempo);
}

Audio ending() {
    return Tune::parse("G5:0.5 E5:0.5 G5:0.5 B5:0.5 C5+E5+C6:2").play(Instrument::bell, tempo);
}

// Drums and riff leave the last bar to the ending: 600 frames give 36 beats, so the two-beat riff
// plays 18 times.
Audio chantBand(int frames) {
    const int beats = (frames - bar) / framesPerBeat;
    const Tune riff = Tune::parse("C3:1.5 G2:0.5").repeated(beats / 2);
    return playDrums(beats, tempo)
        .mix(riff.play(Instrument::bass, tempo), 0, 0.3F)
        .mix(opening(), 0, 0.5F)
        .mix(ending(), secondsOf(frames - bar), 0.35F);
}

// "Apple, apple! Yummy apple!" is three calls.
std::vector<std::string> callsOf(const std::string& line) {
    std::vector<std::string> calls{""};
    for (const std::string& word : split(line)) {
        calls.back() += word + " ";
        if (word.find_first_of(",.!?") != std::string::npos) calls.emplace_back();
    }
    // Punctuation at the end of the line has opened one more call, which stayed empty.
    std::erase(calls, "");
    return calls;
}

}  // namespace

Speech speakWithin(const std::string& text, Voice voice, double seconds) {
    constexpr double mostHurry = 1.4;
    Speech unhurried = speak(text, voice);
    // Speech of 1.2 seconds for a time of 1 is spoken again at 1.26 times the pace. The extra five
    // percent is a margin, as the new length is not measured.
    const double hurry = unhurried.audio.seconds() / seconds;
    if (hurry <= 1 || hurry > mostHurry) return unhurried;
    voice.pace *= hurry * 1.05;
    return speak(text, voice);
}

Recording recordStory(const Script& story, const Audio& music) {
    constexpr int pause = breath + captionLead + 3;
    Recording recording;
    // The lead is added so that the first caption begins just when the title ends.
    int frame = titleFrames + captionLead;
    for (const Line& line : story.lines) {
        // A scene without figures counts as narrated too, and gets the teacher's voice.
        const bool narrated = std::ranges::none_of(line.scene.figures, &Figure::speaks);
        const Voice voice{.speaker = narrated ? Speaker::teacher : Speaker::girl, .pace = 0.92};
        beginLine(recording, frame);
        say(recording, speak(line.text.spoken(Language::eng), voice), frame);
        frame = recording.timing.lines.back().last + pause;
    }
    const int frames = frame + framesPerSecond;
    // The music is repeated end to end until it covers the story, so it must have some length for
    // the loop to end.
    Audio band;
    while (band.seconds() < secondsOf(frames)) band.mix(music, band.seconds(), 0.22F);
    return finished(recording, frames, band.mix(ending(), secondsOf(frame - breath), 0.25F));
}

Recording recordSong(const Script& song) {
    // The home chord fills the introduction, so that the first line's chords start with its first
    // word.
    std::vector<Chord> chords{homeChord};
    Tune melody;
    double lineStart = 4;
    for (const Line& line : song.lines) {
        chords.insert(chords.end(), line.chords.begin(), line.chords.end());
        double beat = lineStart;
        for (const auto& keys : line.notes) {
            for (const int key : keys) melody.notes.push_back({key + 12, beat++, 0.9});
        }
        // A line takes eight beats however few notes it has, which keeps the melody in step with
        // the chords and with songLine.
        melody.beats = lineStart += 8;
    }
    const int frames = framesOf(song);
    Audio band = playChords(chords, tempo);
    band.mix(melody.play(Instrument::marimba, tempo), 0, 0.25F)
        .mix(opening(), 0, 0.5F)
        .mix(ending(), secondsOf(frames - bar), 0.35F)
        .reverberate(0.15F);
    return finished(wordsOnBeats(song, Delivery::sung), frames, band);
}

Recording recordSongAsChant(const Script& song) {
    const int frames = framesOf(song);
    return finished(wordsOnBeats(song, Delivery::chanted), frames, chantBand(frames));
}

Recording recordWordChant(const Script& chant) {
    Recording recording;
    int frame = bar;
    for (const Line& line : chant.lines) {
        // say() moves the end of this same line, so timed.last is up to date after each call.
        const TimedLine& timed = beginLine(recording, frame);
        for (const std::string& call : callsOf(line.text.spoken(Language::eng))) {
            // A call has two beats less three frames. One of 27 frames from 60 ends at 88, and the
            // next starts at 90.
            say(recording, speakWithin(call, chanter, secondsOf(2 * framesPerBeat - 3)), frame);
            frame = roundedUp(timed.last, 2 * framesPerBeat);
        }
        frame = roundedUp(timed.last + breath + captionLead, 2 * framesPerBeat);
    }
    return finished(recording, frame + bar, chantBand(frame + bar));
}

Recording withDrums(Recording song) {
    const int frames = song.timing.frames;
    // The last bar stays free of drums for the ending. Whatever they ring beyond the song is cut,
    // so the timing still holds.
    song.mix.mix(playDrums((frames - bar) / framesPerBeat, tempo)).resize(secondsOf(frames));
    song.mix.normalize();
    return song;
}

}  // namespace vovo::sample
