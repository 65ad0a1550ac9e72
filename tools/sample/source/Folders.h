// Where the sources of the sample course lie.
#pragma once

#include <filesystem>

namespace vovo::sample {

struct Folders {
    // The project's sample/ and art/.
    std::filesystem::path sample;
    std::filesystem::path art;
    // The SVG files of the installed picture set.
    std::filesystem::path pictureSet;
};

}  // namespace vovo::sample
