// What a player plays: one lesson movie after the other, each a pass of the step.
#pragma once

#include "core/MainShell.h"
#include "movie/LessonMovie.h"
#include "steps/common/LessonMovieFallback.h"

namespace vovo {

/// Where a data file keeps a lesson's caption lines.
struct CaptionFamily {
    std::string_view element{};
    /// Its list tells how many lines there are.
    Language counted = Language::eng;
};

/// How a player's lesson is named in the content.
struct Lesson {
    /// The stem of its movie and video files.
    std::string_view nowStepName{};
    CaptionFamily captions{};
    /// Its only video is a dance.
    bool danced = false;
};

struct CaptionFile {
    std::string address;
    CaptionFamily family;
};

struct LessonPass {
    LessonFiles files;
    LessonMovie::Holder holder = LessonMovie::Holder::movie_mc;
    std::vector<LessonItem> lines{};
    /// If the lines are not in the week data: the file that has them.
    std::optional<CaptionFile> captionFile{};
};

/// Passes are known by a number, which goes up by one from pass to pass.
struct Programme {
    /// Called once, as the step begins.
    int (*firstPass)(SessionState&);
    LessonPass (*describe)(MainShell&, const Lesson&, int pass);
    /// Called once when a pass has ended.
    bool (*goesOn)(SessionState&, int pass);
};

/// The week's musical story; or the month's four; or those of each reviewed month.
extern const Programme musicalStories;
/// The quarter's song: as an animation and then as a dance, or as one of the two.
extern const Programme quarterSong;

// Those of level 1.

/// The month's song, or that of each reviewed month.
extern const Programme monthSongs;
/// The same, but of the first reviewed month alone.
extern const Programme oneMonthSong;
/// The same as `monthSongs` for the chant, which borrows the song's animation.
extern const Programme monthChants;
/// The word chant of the month's half, or those of both halves of each reviewed month.
extern const Programme wordChants;
/// One song for the whole level.
extern const Programme levelSong;

}  // namespace vovo
