// Synthetic speech in the course's four languages, with the time of every word.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "sound/Audio.h"

namespace vovo {

enum class Tongue { english, korean, mandarin, vietnamese };

enum class Speaker { teacher, girl, boy, man, grandma };

struct Voice {
    Tongue tongue = Tongue::english;
    Speaker speaker = Speaker::teacher;
    // 1 is a teacher's unhurried pace; 0.8 spells a word out, 1.25 is everyday talk.
    double pace = 1;
    // Higher, and with a wider melody, as in praise.
    bool excited = false;
    // On one pitch, as the raw material of singing.
    bool monotone = false;
};

struct SpokenWord {
    std::string text;
    double start = 0;
    double end = 0;
};

struct Speech {
    // Without silence at either end, and with its peak at 0.8.
    Audio audio;
    // One for each piece of the text between spaces, punctuation included. In Mandarin every
    // hanzi begins a new one.
    std::vector<SpokenWord> words;
};

// Speaks UTF-8 text; Mandarin may be hanzi or numbered pinyin ("ni3 hao3"). Any thread may call
// it, and calls take turns. Throws std::runtime_error if the synthesiser or the voice is missing.
Speech speak(std::string_view text, const Voice& voice = {});

// How the synthesiser would say the text, in its dialect of IPA, with spaces between the words.
// Takes turns and throws as speak() does.
std::string transcribe(const std::string& text, Tongue tongue);

}  // namespace vovo
