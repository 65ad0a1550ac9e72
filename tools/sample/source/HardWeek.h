// The hard week: March's first week with texts as long as real lessons bring (sample/hard.xml),
// which a content tree of its own holds beside the sample course.
#pragma once

#include "sample/source/Course.h"

namespace vovo::sample {

struct HardWeek {
    // Words of the course, whose pictures and sounds they keep, with texts of their own.
    std::vector<Word> words;
    // Their texts and wrong answers only.
    std::vector<Sentence> sentences;
    std::vector<Phrase> lines;
    std::vector<Phrase> talk;
    // What a movie made elsewhere may have left in its caption fields: plain text in every
    // language, Chinese without its pinyin.
    Phrase authored;
};

// The hard tree's month, and the theme that it changes.
constexpr int hardMonth = 3;
constexpr std::size_t hardTheme = 0;

// The course with March's texts, those of the quarter's songs and those of the goodbye song
// taken from the week, each list in turn. The media stay those of the course: sentences keep their
// numbers and scenes, and every other list its length.
Course hardened(const Course& course, const HardWeek& week);

}  // namespace vovo::sample
