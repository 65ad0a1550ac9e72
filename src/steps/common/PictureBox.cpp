/*
 * Shows one picture or word movie at a time in a holder, and tells the caller whether it loaded.
 * Whatever starts or settles goes through cancel(), which also puts the loading display away.
 */
#include "steps/common/PictureBox.h"

#include "movie/WordMovie.h"
#include "stage/Bitmap.h"

namespace vovo {

void PictureBox::load(const std::string& address, Settled settled) {
    cancel();
    loading = shell.stage.load.picture(
        address, [this, settled = std::move(settled)](const Result<Picture>& picture) {
            cancel();
            // A failed load empties the holder, so no earlier picture stands for the new word.
            picture ? show(*picture) : clear();
            settled(bool(picture));
        });
}

void PictureBox::load(const Word& word, Settled settled) {
    word.animated ? loadMovie(word.picture, std::move(settled))
                  : load(word.picture, std::move(settled));
}

void PictureBox::loadMovie(const std::string& path, Settled settled) {
    const bool counted = progress == MovieProgress::onLoadingDisplay;
    // Set off tablets too, where the display is not shown here, so that cancel() hides it even if
    // something else had shown it.
    showsLoadingDisplay = counted;
    if (counted && shell.state.isTablet()) shell.loading_mc.show();
    loading = shell.movies.load(
        path, {MovieKind::word},
        [this, settled = std::move(settled)](const Result<MovieFile>& movie) {
            cancel();
            clear();
            if (movie) WordMovie::showIn(holder, *movie);
            settled(bool(movie));
        },
        counted ? shell.loading_mc.Floading() : Loader::Progress{});
}

void PictureBox::show(const Picture& picture) {
    clear();
    const Rect frame = size_mc.bounds();
    // The box's place is turned into the holder's own: a box at x 120 with the holder at 100 puts
    // the bitmap at 20.
    holder.add(std::make_unique<Bitmap>(shell.stage, picture, frame.width, frame.height))
        .setPosition({frame.x - holder.x(), frame.y - holder.y()});
}

void PictureBox::cancel() {
    loading.cancel();
    if (std::exchange(showsLoadingDisplay, false)) shell.loading_mc.hide();
}

}  // namespace vovo
