// Puts a phonics unit's movie together from the parts in sample/movies/phonics.xml.
#pragma once

#include "sample/movies/MovieDraft.h"
#include "sample/source/Course.h"
#include "sample/tree/ContentFolder.h"

namespace vovo::sample {

Bytes phonicsMovie(MovieDraft draft, const PhonicsUnit& unit, const ContentFolder& folder);

}  // namespace vovo::sample
