/*
 * Watches the burst on every frame, raises the counter at its count frame and dispatches its end
 * on the last one.
 */
#include "movie/MovieStars.h"

#include "stage/TextField.h"

namespace vovo {

MovieStars::MovieStars(Clip& movie)
    : star_e_mc(movie.clip("star_e_mc")), start_txt_move_mc(movie.clip("start_txt_move_mc")) {
    wiring +=
        star_e_mc.onEveryFrame([this, &star_txt = movie.text("start_txt_move_mc.mc.star_txt")] {
            if (star_e_mc.currentFrame() == countFrame) {
                // Raised before it is shown, so the first star reads 1.
                star_txt.setText(std::to_string(++won));
                start_txt_move_mc.gotoAndPlay(2);
            }
            if (star_e_mc.currentFrame() == star_e_mc.totalFrames()) star_e_mc.dispatch("complete");
        });
}

void MovieStars::moveLeft() {
    for (Clip* star : {&star_e_mc, &start_txt_move_mc}) star->setX(star->x() - 60);
}

}  // namespace vovo
