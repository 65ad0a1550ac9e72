// The moving picture of one word.
#pragma once

#include "movie/MovieFile.h"

namespace vovo {

/// It animates by itself, and its host calls nothing on it.
struct WordMovie {
    /// What it is made to fit, in the coordinates of its holder.
    static constexpr Rect box{0, 0, 480, 360};

    /// Puts a movie of kind `word` in the place of whatever `holder` holds.
    static Clip& showIn(Clip& holder, const MovieFile& file) {
        holder.removeChildren();
        return holder.add(file.makeRoot(holder.stage()));
    }
};

}  // namespace vovo
