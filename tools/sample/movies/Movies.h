// Writes and signs every movie of the course, at the paths of Media.h and Lesson.h.
#pragma once

#include "sample/Media.h"
#include "sample/movies/MovieDraft.h"
#include "sample/source/HardWeek.h"
#include "sample/tree/ContentFolder.h"

namespace vovo::sample {

// The lessons' videos and the words' sounds must be in `folder` already.
void makeMovies(const Course& course, const Lessons& lessons, MovieSources& sources,
                const ContentFolder& folder);

// The hard week's quarter song has captions that its maker left behind.
constexpr std::size_t authoredSong = 1;
// Its second story is of the older form, and so is the first level's sing and dance.
constexpr std::size_t olderStory = 1;

// The movies that the hard tree holds of its own: the quarter's second song with texts left in
// its caption fields, and in the older form the theme's second story and the first level's sing
// and dance. `hard` is the hardened course.
void makeHardMovies(const Course& hard, const HardWeek& week, const Lessons& lessons,
                    MovieSources& sources, const ContentFolder& folder);

}  // namespace vovo::sample
