// Every picture, sound, video and movie of the course. Each is made once, below `contents_media`,
// and the content trees link to it. All paths are relative to the content folder.
#pragma once

#include <array>
#include <filesystem>
#include <vector>

#include "sample/Lesson.h"
#include "sample/source/Course.h"

namespace vovo::sample {

struct ThemeLessons {
    Lesson quarterSong;
    Lesson storySong;
    Lesson storyChant;
    Lesson singAndDance;
    std::array<Lesson, 2> stories;
    std::array<Lesson, halves> wordChants;
    std::array<Lesson, halves> wordDances;
};

struct Lessons {
    // In the order of the course's themes.
    std::vector<ThemeLessons> themes;
    Lesson goodbyeSong;

    std::vector<Lesson> all() const;
};

// The words of the themes and of the phonics units, each once.
std::vector<Word> allWords(const Course& course);

namespace media {

using Path = std::filesystem::path;

Path folderOf(const Theme& theme);
// The pictures of all words, and their sounds, in a folder for each language.
Path words();
Path wordPicture(const Word& word);
Path wordSound(const Word& word, Language language);
Path sentencePicture(const Theme& theme, const Sentence& sentence);
Path sentenceSound(const Theme& theme, const Sentence& sentence, Language language);
// Holds a folder of numbered lines for each language.
Path dialogueSounds(const Theme& theme, std::size_t half);
// The folders "etc" and "guide" of a content root.
Path etc();
Path guides();
Path phonicsMarker();
// A picture of one of a video's lines, which are counted round and round.
Path thumbnail(const Path& video, std::size_t line);
constexpr std::size_t thumbnailsPerVideo = 5;

Path introMovie();
Path characterMovie();
Path wordMovie(const Word& word);
Path phonicsMovie(const PhonicsUnit& unit);
// One that only the hard week has.
Path hardMovie(const std::string& name);

}  // namespace media
}  // namespace vovo::sample
