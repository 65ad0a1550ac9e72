// The XML data files of the content tree (docs/content.md).
#pragma once

#include <string>

#include "sample/source/Course.h"

namespace vovo::sample {

// One month half of a theme, for every kindergarten level.
std::string kindergartenData(const Theme& theme, std::size_t half);

// Two weeks of a theme, each of which begins with another half of its words and sentences.
std::string elementaryData(const Theme& theme);

// In the order of the themes.
constexpr std::array quarterSongNames{"Musical_Song", "Story_Song", "Sing_And_Dance"};

std::string quarterSongData(const Course& course);

std::string goodbyeSongData(const Course& course);

}  // namespace vovo::sample
