// Writes and signs every movie of the course, at the paths of Media.h and Lesson.h.
#pragma once

#include "sample/Media.h"
#include "sample/movies/MovieDraft.h"
#include "sample/tree/ContentFolder.h"

namespace vovo::sample {

// The lessons' videos and the words' sounds must be in `folder` already.
void makeMovies(const Course& course, const Lessons& lessons, MovieSources& sources,
                const ContentFolder& folder);

}  // namespace vovo::sample
