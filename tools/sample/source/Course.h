// The sample course as its sources describe it (docs/content.md).
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "sample/source/Phrase.h"
#include "sample/source/Scene.h"
#include "sound/Tune.h"

namespace vovo::sample {

// Weeks 1-2 and weeks 3-4 each take one half of a theme.
constexpr std::size_t halves = 2;

template <class Item>
std::vector<Item> halfOf(const std::vector<Item>& items, std::size_t half) {
    const auto middle = items.begin() + std::ssize(items) / 2;
    return half == 0 ? std::vector(items.begin(), middle) : std::vector(middle, items.end());
}

// The whole list, beginning with the given half: an elementary week practises its first half.
template <class Item>
std::vector<Item> beginningWith(const std::vector<Item>& items, std::size_t half) {
    std::vector<Item> turned = halfOf(items, half);
    for (const Item& item : halfOf(items, 1 - half)) turned.push_back(item);
    return turned;
}

struct Word {
    Phrase text;
    std::filesystem::path picture;
    // How its movie moves: a template of sample/movies/word.xml.
    std::string motion{};

    const std::string& name() const { return text[Language::eng]; }
};

struct Sentence {
    // Its place in the theme, from 1.
    int number = 0;
    Phrase text;
    Phrase wrongAnswer;
    Scene scene;
};

struct Dialogue {
    std::string title;
    // Names in the character library.
    std::array<std::string, 2> characters;
    int backgroundNumber = 0;
    Backdrop backdrop;
    std::vector<Phrase> lines;
};

struct Chord {
    // The MIDI number of the root, in the octave of the middle C.
    int root = 60;
    bool minor = false;
};

struct Line {
    Phrase text;
    Scene scene;
    // In a song: the notes of each word, one beat each, and the chords of the line's two bars.
    std::vector<std::vector<int>> notes;
    std::vector<Chord> chords;
};

// A story, a song or a chant.
struct Script {
    std::string title;
    std::vector<Line> lines;
    int keyFrameSeconds = 2;
};

struct Theme {
    std::string name;
    // Behind the pictures of its words.
    std::string color;
    std::vector<Word> words;
    std::vector<Sentence> sentences;
    std::array<Dialogue, halves> dialogues;
    std::array<Script, halves> wordChants;
    // One for the odd weeks and one for the even.
    std::array<Script, 2> stories;
    Script song;
};

struct PhonicsUnit {
    // From 1 to 4, and from 1 to 24.
    int level = 1;
    int number = 1;
    // The letters that the unit is about, such as "b", "at" or "a_e".
    std::string letters;
    // In English only.
    std::vector<Word> words;
};

struct GuideCard {
    // An icon on a round button if it has a color, a picture if not.
    std::filesystem::path picture;
    std::string color;
    std::string title;
    std::string text;
};

struct GuideSection {
    std::string title;
    std::string color;
    bool numbered = false;
    std::vector<GuideCard> cards;
};

struct Guide {
    std::string title;
    std::string lead;
    Scene scene;
    std::vector<GuideSection> sections;
};

struct Music {
    double tempo = 100;
    Tune melody;
    // One for each bar of four beats.
    std::vector<Chord> chords;
};

struct Course {
    // In the order of the months, from March.
    std::vector<Theme> themes;
    Script goodbyeSong;
    Music backgroundMusic;
    // Who dances where, to a song and to a chant.
    Scene songDance;
    Scene chantDance;
    std::vector<PhonicsUnit> phonics;
    std::vector<Guide> guides;
};

}  // namespace vovo::sample
