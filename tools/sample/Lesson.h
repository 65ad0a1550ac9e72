// One lesson movie of the sample course: its videos, and when its lines and words are heard.
#pragma once

#include <filesystem>
#include <vector>

namespace vovo::sample {

// Frame f is second f / 30 of a lesson's videos.
constexpr int framesPerSecond = 30;
// A lesson's video opens on its title for so many frames. No line may begin under it, or a
// speak-along would show the title again as it replays the line.
constexpr int titleFrames = 55;

struct TimedLine {
    int first = 0;
    int last = 0;
    // Where each English word begins; always after `first`.
    std::vector<int> words;
};

struct Timing {
    int frames = 0;
    std::vector<TimedLine> lines;
};

enum class LessonKind {
    // The animation and the dance of a song, for levels 2 to 6.
    quarterSong,
    story,
    storySong,
    // The chanted dance, and the song's animation.
    storyChant,
    singAndDance,
    wordChant,
    wordDance,
    goodbyeSong,
};

// Its paths are relative to the content folder.
struct Lesson {
    LessonKind kind = LessonKind::story;
    Timing timing;
    // The videos of `movie_mc` and, where there is one, of `movie_mc2`.
    std::filesystem::path video;
    std::filesystem::path secondVideo;
    // The movie without its videos (none for a word chant or the goodbye song), and with them.
    std::filesystem::path streamMovie;
    std::filesystem::path fullMovie;
};

}  // namespace vovo::sample
