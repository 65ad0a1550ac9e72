// What a lesson movie holds for a speak-along player: the speak box and the stars.
#pragma once

#include "movie/MovieStars.h"
#include "stage/TextField.h"

namespace vovo {

/// All of it starts hidden, so that a video player can show the same movie.
struct SpeakAlongParts {
    explicit SpeakAlongParts(Clip& movie)
        : speak_set_mc(movie.clip("speak_set_mc")),
          speak_entrance_mc(movie.clip("speak_set_mc.mc")),
          speak_box_mc(movie.child("speak_set_mc.mc.speak_box_mc")),
          down_txt(movie.text("speak_set_mc.mc.down_txt")),
          up_txt(movie.text("speak_set_mc.mc.up_txt")),
          star_mc(movie.clip("star_mc")),
          star_effect_mc(movie.clip("star_effect_mc")),
          stars(movie) {
        for (Clip* part : {&speak_set_mc, &star_mc, &star_effect_mc, &stars.star_e_mc,
                           &stars.start_txt_move_mc}) {
            part->hide();
        }
    }

    Clip& speak_set_mc;
    /// Played from its frame 2, it brings the box in.
    Clip& speak_entrance_mc;
    Node& speak_box_mc;
    TextField& down_txt;
    TextField& up_txt;
    Clip& star_mc;
    Clip& star_effect_mc;
    MovieStars stars;
};

}  // namespace vovo
