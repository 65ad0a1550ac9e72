// Where captions and the dark box behind them stand in a lesson movie.
#pragma once

#include "movie/Language.h"

namespace vovo {

struct CaptionPlace {
    /// The y of the text inside its caption clip, and of the box inside the movie.
    double text_y;
    double black_box;
};

struct CaptionLayout {
    double caption_mc_y;
    /// For a caption of exactly two lines.
    CaptionPlace L1;
    /// For any other.
    CaptionPlace L2;
};

inline constexpr double chi_black_box = 720;

inline constexpr PerLanguage<CaptionLayout> captionLayout{
    .eng = {715, {-70, 670}, {-5, 740}},
    .kor = {687, {-45, 670}, {28, 740}},
    .chi = {698, {0, chi_black_box}, {0, chi_black_box}},
    .vie = {725, {-100, 650}, {-25, 720}},
};

inline constexpr double black_box_alpha = 0.45;

/// The leading of an English caption.
inline constexpr double engTf = 4;

}  // namespace vovo
