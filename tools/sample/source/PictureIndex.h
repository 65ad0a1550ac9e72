// Finds the SVG file that a source means by a picture's name.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "sample/source/Folders.h"

namespace vovo::sample {

// A name is looked for in the course's pictures.xml, among its own drawings, among the
// application's, and last among the short names of the installed set.
class PictureIndex {
public:
    explicit PictureIndex(const Folders& folders);

    std::optional<std::filesystem::path> find(const std::string& name) const;

private:
    void addInstalledSet(const std::filesystem::path& folder);
    void addDrawings(const std::filesystem::path& folder);
    void addAliases(const std::filesystem::path& file);

    std::map<std::string, std::filesystem::path> files;
};

}  // namespace vovo::sample
