/*
 * Reads tunes from text into notes timed in beats, and turns those notes into sound. parse splits
 * the text into words and uses beatsOf and keyOf to read them; play converts beats to seconds and
 * keys to hertz, then mixes in what strike returns. Tune::beats is the running length, and so also
 * the start of whatever is added next.
 */
#include "sound/Tune.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>

namespace vovo {
namespace {

std::optional<int> keyOf(std::string_view name) {
    if (name == "x") return Note{}.key;
    if (name.size() < 2 || name.back() < '0' || name.back() > '8') return std::nullopt;
    // The place of a letter in this string is its semitone above C. Bb4 gives 12 * 5 + 11 - 1 =
    // 70.
    const std::size_t semitone = std::string_view("C D EF G A B").find(name.front());
    const std::string_view sign = name.substr(1, name.size() - 2);
    if (semitone == std::string_view::npos) return std::nullopt;
    if (!sign.empty() && sign != "#" && sign != "b") return std::nullopt;
    return 12 * (name.back() - '0' + 1) + static_cast<int>(semitone) + (sign == "#") -
           (sign == "b");
}

std::optional<double> beatsOf(std::string_view word) {
    const std::size_t colon = word.find(':');
    if (colon == std::string_view::npos) return 1;
    double beats = 0;
    const char* end = word.data() + word.size();
    if (std::from_chars(word.data() + colon + 1, end, beats).ptr != end) return std::nullopt;
    // Also refuses "C4:", where nothing is parsed and beats stays 0.
    return beats > 0 && std::isfinite(beats) ? std::optional(beats) : std::nullopt;
}

}  // namespace

Tune Tune::parse(std::string_view text) {
    Tune tune;
    std::istringstream words{std::string(text)};
    for (std::string word; words >> word;) {
        if (word == "|") continue;
        const auto unreadable = [&] {
            return std::runtime_error(fmt::format("\"{}\" is not a note", word));
        };
        const auto length = beatsOf(word);
        if (!length) throw unreadable();
        std::istringstream chord(word.substr(0, word.find(':')));
        for (std::string name; std::getline(chord, name, '+');) {
            if (name == "r") continue;
            const auto key = keyOf(name);
            if (!key) throw unreadable();
            tune.notes.push_back({*key, tune.beats, *length});
        }
        // Advances once per word, so the notes of a chord share a start and a rest only takes up
        // time.
        tune.beats += *length;
    }
    return tune;
}

Tune Tune::repeated(int times) const {
    Tune tune;
    // A note at beat 1 of a 4-beat tune comes again at 5. With times at 0 or less the result is
    // empty.
    for (int i = 0; i < times; ++i, tune.beats += beats) {
        for (const Note& note : notes) {
            tune.notes.push_back({note.key, tune.beats + note.start, note.length});
        }
    }
    return tune;
}

Audio Tune::play(Instrument instrument, double beatsPerMinute) const {
    const double beat = 60 / beatsPerMinute;
    Audio audio = Audio::silence(beats * beat);
    // A tune has many notes but few different ones.
    std::map<std::pair<int, double>, Audio> struck;
    for (const Note& note : notes) {
        // Instrument and tempo are fixed within a call, so key and length identify a sound.
        const auto [entry, isNew] = struck.try_emplace({note.key, note.length});
        if (isNew) {
            const double hertz = 440 * std::exp2((note.key - 69) / 12.0);
            // Holding 0.92 of the length separates repeated notes: one beat at 120 per minute is
            // held for 0.46 seconds.
            entry->second = strike(instrument, hertz, 0.92 * note.length * beat);
        }
        audio.mix(entry->second, note.start * beat, 0.5F);
    }
    return audio;
}

}  // namespace vovo
