// What a player plays: one lesson movie after the other, each a pass of the step.
#pragma once

#include "core/MainShell.h"
#include "movie/LessonMovie.h"
#include "steps/common/LessonMovieFallback.h"

namespace vovo {

struct LessonPass {
    LessonFiles files;
    LessonMovie::Holder holder = LessonMovie::Holder::movie_mc;
    std::vector<LessonItem> lines{};
    /// If the lines are not in the week data: the file that has them, under the movie's name.
    std::string captionFile{};
};

/// Passes are known by a number, which goes up by one from pass to pass.
struct Programme {
    /// Called once, as the step begins.
    int (*firstPass)(SessionState&);
    /// `name` is the player's own name for its lesson.
    LessonPass (*describe)(MainShell&, std::string_view name, int pass);
    /// Called when a pass has ended.
    bool (*goesOn)(SessionState&, int pass);
};

/// The week's musical story; or the month's four; or those of each reviewed month.
extern const Programme musicalStories;

}  // namespace vovo
