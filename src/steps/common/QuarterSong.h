// A song lasts a quarter of the year.
#pragma once

#include <string_view>

namespace vovo {

/// The song folder of a calendar month. A review plays the song of the quarter that has just ended.
std::string_view QuarterFolderRule(int choiceMonth, bool review);

}  // namespace vovo
