// What a player lays over its lesson movie so that the captions read well: the dark box behind
// them, their places for one line and for two, and the Chinese syllable blocks.
#pragma once

#include "core/CaptionLayout.h"
#include "core/SyllableBlockRow.h"
#include "movie/LessonMovie.h"

namespace vovo {

/// Where a Chinese caption's rows may reach on the screen.
RowRoom captionRoom(const Clip& holder);

/// It is attached to the movie's clip, and follows the movie's language.
class CaptionOverlay {
public:
    struct Options {
        /// Without it there is never a box.
        bool captionState = true;
        bool boxInEnglish = true;
        bool englishLeading = true;
        /// Without them the Vietnamese and the Chinese caption stay where the movie has them.
        std::optional<double> caption_mc_vie_y = captionLayout.vie.caption_mc_y;
        std::optional<double> caption_mc_chi_y = captionLayout.chi.caption_mc_y;
        /// A speak-along player builds the Chinese row itself, in this holder, and tells it
        /// "rowLaid" when it has.
        Clip* ownChineseRow = nullptr;
    };

    /// The movie must have caption clips, which the older form has not.
    CaptionOverlay(LessonMovie& movie, Options options);

    /// Places the text and the box for the line that is showing.
    void FsBoxPosiotion();

private:
    void FsBoxVisibleCheckEnter();
    const Clip& chineseRow() const;

    LessonMovie& movie;
    LessonCaptions& captions;
    const Options options;
    Clip& black_box;
    Handles wiring;
};

}  // namespace vovo
