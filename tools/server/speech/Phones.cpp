#include "server/speech/Phones.h"

#include <span>

namespace vovo {
namespace {

struct Sound {
    std::string_view ipa;
    std::string_view phones;
};

// clang-format off
constexpr Sound everywhere[] = {
    {"a", "AA"}, {"ɑ", "AA"}, {"æ", "AE"}, {"ɐ", "AH"}, {"ʌ", "AH"}, {"ə", "AH"}, {"ɔ", "AO"},
    {"e", "EH"}, {"ɛ", "EH"}, {"ɜ", "ER"}, {"ɚ", "ER"}, {"i", "IY"}, {"ɪ", "IH"}, {"ᵻ", "IH"},
    {"o", "AO"}, {"u", "UW"}, {"ʊ", "UH"},
    {"aɪ", "AY"}, {"aʊ", "AW"}, {"eɪ", "EY"}, {"oʊ", "OW"}, {"ɔɪ", "OY"},
    {"b", "B"}, {"d", "D"}, {"ð", "DH"}, {"f", "F"}, {"ɡ", "G"}, {"h", "HH"}, {"j", "Y"},
    {"k", "K"}, {"l", "L"}, {"m", "M"}, {"n", "N"}, {"ŋ", "NG"}, {"p", "P"}, {"r", "R"},
    {"ɹ", "R"}, {"ɾ", "D"}, {"s", "S"}, {"ʃ", "SH"}, {"t", "T"}, {"θ", "TH"}, {"v", "V"},
    {"w", "W"}, {"x", "K"}, {"z", "Z"}, {"ʒ", "ZH"}, {"ʔ", "T"}, {"tʃ", "CH"}, {"dʒ", "JH"},
    {"n̩", "AH N"},
    // Marks of a change of language.
    {"(en)", ""}, {"(ko)", ""}, {"(cmn)", ""}};

// A stop without a puff of air is nearest to the English voiced one, here and in Mandarin.
constexpr Sound korean[] = {
    {"ɐ", "AA"}, {"o", "OW"}, {"ɯ", "UW"}, {"ɫ", "L"}, {"ɾ", "L"}, {"ʌ", "AO"}, {"q", "G"},
    {"p-", "B"}, {"t-", "D"}, {"ph", "P"}, {"th", "T"}, {"kh", "K"}, {"tɕ", "JH"},
    {"dʑ", "JH"}, {"tʃh", "CH"}, {"ɕ", "SH"}};

// eSpeak NG marks a retroflex with a full stop, and a tone that begins at 3 comes out as "ɜ".
constexpr Sound mandarin[] = {
    {"ɜ", ""}, {"ai", "AY"}, {"ɑu", "AW"}, {"ei", "EY"}, {"ou", "OW"}, {"ər", "ER"}, {"o-", "AH"},
    {"onɡ", "UH NG"}, {"uo", "W AO"}, {"ua", "W AA"}, {"uai", "W AY"}, {"uei", "W EY"},
    {"uə", "W AH"}, {"iɑ", "Y AA"}, {"iɛ", "Y EH"}, {"iou", "Y OW"}, {"i.", "ER"}, {"i̪", "UW"},
    {"y", "IY"}, {"u", "OW"}, {"yu", "Y UW"}, {"yɛ", "Y UW EH"}, {"yæ", "Y UW EH"}, {"yə", "Y UW IH"},
    {"p", "B"}, {"t", "D"}, {"k", "G"}, {"ph", "P"}, {"th", "T"}, {"kh", "K"}, {"χ", "HH"},
    {"ts", "D Z"}, {"tsh", "T S"}, {"ts.", "JH"}, {"ts.h", "CH"}, {"s.", "SH"}, {"ʐ", "R"},
    {"tɕ", "JH"}, {"tɕh", "CH"}, {"ɕ", "SH"}, {"ʲ", "Y"}};
// clang-format on

std::span<const Sound> soundsOf(Tongue tongue) {
    switch (tongue) {
        case Tongue::korean: return korean;
        case Tongue::mandarin: return mandarin;
        default: return {};
    }
}

/// The longest match; between equals, the tongue's own.
Sound firstSound(std::string_view ipa, Tongue tongue) {
    Sound best;
    for (const auto table : {soundsOf(tongue), std::span<const Sound>(everywhere)}) {
        for (const Sound& sound : table) {
            if (sound.ipa.size() > best.ipa.size() && ipa.starts_with(sound.ipa)) best = sound;
        }
    }
    return best;
}

}  // namespace

std::string nearestPhones(std::string_view ipa, Tongue tongue) {
    std::string phones;
    while (!ipa.empty()) {
        const Sound sound = firstSound(ipa, tongue);
        if (!phones.empty() && !sound.phones.empty()) phones += ' ';
        phones += sound.phones;
        ipa.remove_prefix(sound.ipa.empty() ? 1 : sound.ipa.size());
    }
    return phones;
}

}  // namespace vovo
