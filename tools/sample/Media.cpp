/*
 * Derives the place of each media file from the names and numbers of the course, so that whoever
 * writes a file and whoever links to it get the same path. These functions only compose paths and
 * never touch the disk. The word list and the lesson list are flattened here too, for callers that
 * need everything in one run.
 */
#include "sample/Media.h"

#include <fmt/format.h>

#include <algorithm>

namespace vovo::sample {

std::vector<Lesson> Lessons::all() const {
    std::vector<Lesson> lessons{goodbyeSong};
    for (const ThemeLessons& theme : themes) {
        lessons.insert(lessons.end(),
                       {theme.quarterSong, theme.storySong, theme.storyChant, theme.singAndDance});
        // The braces need three arrays of one type, so this compiles only while `halves` is 2. A
        // theme then adds 4 + 6 = 10 lessons.
        for (const auto& pair : {theme.stories, theme.wordChants, theme.wordDances}) {
            lessons.insert(lessons.end(), pair.begin(), pair.end());
        }
    }
    return lessons;
}

std::vector<Word> allWords(const Course& course) {
    std::vector<Word> words;
    const auto addNew = [&](const std::vector<Word>& more) {
        for (const Word& word : more) {
            // Words are compared by name alone because their files are named by it alone. The
            // first one found stays, so a theme's word wins over a phonics word of the same name.
            if (std::ranges::count(words, word.name(), &Word::name) == 0) words.push_back(word);
        }
    };
    for (const Theme& theme : course.themes) addNew(theme.words);
    for (const PhonicsUnit& unit : course.phonics) addNew(unit.words);
    return words;
}

namespace media {
namespace {

Path root() {
    return "contents_media";
}

}  // namespace

Path folderOf(const Theme& theme) {
    return root() / theme.name;
}

Path words() {
    return root() / "words";
}

Path wordPicture(const Word& word) {
    return words() / "jpg" / (word.name() + ".jpg");
}

Path wordSound(const Word& word, Language language) {
    // The sound's file name is capitalised, unlike the picture's.
    return words() / "mp3" / codeOf(language) / (capitalized(word.name()) + ".mp3");
}

Path sentencePicture(const Theme& theme, const Sentence& sentence) {
    return folderOf(theme) / fmt::format("sentences/{}.jpg", sentence.number);
}

Path sentenceSound(const Theme& theme, const Sentence& sentence, Language language) {
    return folderOf(theme) / fmt::format("sentences/{}_{}.mp3", sentence.number, codeOf(language));
}

Path dialogueSounds(const Theme& theme, std::size_t half) {
    // Halves count from 0 and folders from 1, so half 0 is in `dialogue_1`.
    return folderOf(theme) / fmt::format("dialogue_{}", half + 1);
}

Path etc() {
    return root() / "etc";
}

Path guides() {
    return root() / "guide";
}

Path phonicsMarker() {
    return root() / "phonics/check.png";
}

Path thumbnail(const Path& video, std::size_t line) {
    return video.parent_path() / "thumbnails" /
           fmt::format("{}_{}.png", video.stem().string(), line % thumbnailsPerVideo + 1);
}

Path introMovie() {
    return etc() / "intro/intro.movie";
}

Path characterMovie() {
    return etc() / "conversation/character.movie";
}

Path wordMovie(const Word& word) {
    return root() / "word_movies" / (word.name() + ".movie");
}

Path phonicsMovie(const PhonicsUnit& unit) {
    // Level and number together must be unique among the units, or two would share a movie.
    return root() / fmt::format("phonics/{}_{}.movie", unit.level, unit.number);
}

Path hardMovie(const std::string& name) {
    return root() / "hard" / (name + ".movie");
}

}  // namespace media
}  // namespace vovo::sample
