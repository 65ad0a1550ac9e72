// What each kind of movie must hold. It is checked when a movie is read, so that the code behind a
// movie, and its host, can take those parts for granted. See docs/formats.md.
#pragma once

#include <array>

#include "movie/MovieFile.h"

namespace vovo {

/// The scene in which a lesson plays. Another may come before it.
inline constexpr std::string_view lessonScene = "Scene 1";

/// The tracks of a lesson movie of the older form, in the order of `Language`.
inline constexpr std::array<std::string_view, 4> languageTracks{"eng_mc", "kor_mc", "chi_mc",
                                                                "vie_mc"};

/// The movie with its form and its timing table filled in, or the first thing that it lacks.
Result<MovieFile> checkContract(MovieFile movie);

}  // namespace vovo
