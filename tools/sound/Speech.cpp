#include "sound/Speech.h"

#include <espeak-ng/speak_lib.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <stdexcept>

namespace vovo {
namespace {

constexpr int teachersWordsPerMinute = 135;
constexpr float quiet = 0.004F;

struct Timbre {
    const char* variant;
    int pitch;
    int range;
};

// In the order of Speaker and of Tongue. The plain "cmn" voice would read its own pinyin as
// English.
constexpr Timbre timbres[] = {
    {"f2", 50, 56}, {"f5", 70, 64}, {"m3", 92, 66}, {"m3", 42, 58}, {"f1", 44, 56}};
constexpr const char* tongueNames[] = {"en-us", "ko", "cmn-latn-pinyin", "vi"};

// What the synthesiser hands over: the sound, and when it reached which character of the text.
struct Take {
    Audio audio;
    std::map<int, double> timeOfCharacter;
};

int collect(short* samples, int count, espeak_EVENT* event) {
    Take& take = *static_cast<Take*>(event->user_data);
    for (int i = 0; i < count; ++i) {
        take.audio.samples.push_back(static_cast<float>(samples[i]) / 32768);
    }
    for (; event->type != espeakEVENT_LIST_TERMINATED; ++event) {
        if (event->type != espeakEVENT_WORD) continue;
        take.timeOfCharacter.emplace(event->text_position - 1, event->audio_position / 1000.0);
    }
    return 0;
}

// The library keeps one voice and one output buffer for the whole process. They are the caller's
// for as long as it holds the lock.
std::unique_lock<std::mutex> takeTurn(const std::string& voiceName) {
    static std::mutex turn;
    std::unique_lock lock(turn);
    static const int rate =
        espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
    if (rate != Audio::rate) throw std::runtime_error("eSpeak NG does not start");
    if (espeak_SetVoiceByName(voiceName.c_str()) != EE_OK) {
        throw std::runtime_error("eSpeak NG has no voice " + voiceName);
    }
    return lock;
}

Take record(const std::string& text) {
    espeak_SetSynthCallback(collect);
    Take take;
    if (espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0,
                     espeakCHARS_UTF8 | espeakENDPAUSE, nullptr, &take) != EE_OK) {
        throw std::runtime_error(fmt::format("eSpeak NG cannot say \"{}\"", text));
    }
    return take;
}

Take synthesise(const std::string& text, const Voice& voice) {
    const Timbre& timbre = timbres[static_cast<int>(voice.speaker)];
    const auto turn =
        takeTurn(fmt::format("{}+{}", tongueNames[static_cast<int>(voice.tongue)], timbre.variant));
    espeak_SetParameter(espeakRATE, static_cast<int>(teachersWordsPerMinute * voice.pace), 0);
    espeak_SetParameter(espeakPITCH, std::min(timbre.pitch + (voice.excited ? 14 : 0), 99), 0);
    const int range = voice.excited ? 95 : timbre.range;
    espeak_SetParameter(espeakRANGE, voice.monotone ? 0 : range, 0);
    // At full volume some voices clip inside the library.
    espeak_SetParameter(espeakVOLUME, 60, 0);
    return record(text);
}

// A word, and its characters (not bytes) in the text.
struct Piece {
    std::string text;
    int first = 0;
    int end = 0;
};

std::vector<Piece> splitIntoWords(std::string_view text) {
    std::vector<Piece> pieces;
    int characters = 0;
    bool inWord = false;
    for (const unsigned char byte : text) {
        const bool beginsCharacter = (byte & 0xC0) != 0x80;
        const bool beginsHanzi = byte >= 0xE4 && byte <= 0xE9;
        const bool space = byte <= ' ';
        if (!space && (!inWord || beginsHanzi)) pieces.push_back({.first = characters});
        if (beginsCharacter) ++characters;
        inWord = !space;
        if (space) continue;
        pieces.back().text += static_cast<char>(byte);
        pieces.back().end = characters;
    }
    return pieces;
}

// The synthesiser runs some words together ("of the") and reports only the first. The time until
// the next reported word is then shared out by length.
std::vector<SpokenWord> timeWords(const std::vector<Piece>& pieces, const Take& take, double lead) {
    if (pieces.empty()) return {};
    const double length = take.audio.seconds();
    std::map<int, double> known{{pieces.front().first, 0}, {pieces.back().end, length}};
    double latest = 0;
    for (const Piece& piece : pieces) {
        const auto report = take.timeOfCharacter.lower_bound(piece.first);
        if (report == take.timeOfCharacter.end() || report->first >= piece.end) continue;
        const double time = report->second - lead;
        if (time > latest && time < length) known.emplace(piece.first, latest = time);
    }

    std::vector<SpokenWord> words;
    for (const Piece& piece : pieces) {
        const auto after = known.upper_bound(piece.first);
        const auto before = std::prev(after);
        const double share = 1.0 * (piece.first - before->first) / (after->first - before->first);
        const double start = std::lerp(before->second, after->second, share);
        if (!words.empty()) words.back().end = start;
        words.push_back({piece.text, start, length});
    }
    return words;
}

// Returns the seconds cut from the front.
double trimSilence(Audio& audio) {
    const auto heard = [](float sample) { return std::abs(sample) > quiet; };
    auto& samples = audio.samples;
    samples.erase(std::find_if(samples.rbegin(), samples.rend(), heard).base(), samples.end());
    const double before = audio.seconds();
    samples.erase(samples.begin(), std::ranges::find_if(samples, heard));
    return before - audio.seconds();
}

// A word ends where its sound does, not at the end of the pause that follows it.
void endAtPause(SpokenWord& word, const Audio& audio) {
    const std::size_t first = Audio::samplesIn(word.start);
    std::size_t end = std::min(Audio::samplesIn(word.end), audio.samples.size());
    while (end > first && std::abs(audio.samples[end - 1]) <= quiet) --end;
    if (end > first) word.end = std::min(word.end, static_cast<double>(end) / Audio::rate);
}

}  // namespace

Speech speak(std::string_view text, const Voice& voice) {
    Take take = synthesise(std::string(text), voice);
    const double lead = trimSilence(take.audio.soften(6000).normalize());
    auto words = timeWords(splitIntoWords(text), take, lead);
    for (SpokenWord& word : words) endAtPause(word, take.audio);
    return {std::move(take.audio.fade(0.002, 0.02)), std::move(words)};
}

std::string transcribe(const std::string& text, Tongue tongue) {
    const auto turn = takeTurn(tongueNames[static_cast<int>(tongue)]);
    // A change of voice waits in the library's queue until something is said, or else leaks.
    record("");
    std::string ipa;
    for (const void* rest = text.c_str(); rest != nullptr;) {
        const char* clause = espeak_TextToPhonemes(&rest, espeakCHARS_UTF8, espeakPHONEMES_IPA);
        if (clause == nullptr) break;
        ipa += ipa.empty() ? clause : fmt::format(" {}", clause);
    }
    return ipa;
}

}  // namespace vovo
