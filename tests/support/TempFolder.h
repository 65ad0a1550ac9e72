// A folder that lasts as long as a test.
#pragma once

#include <filesystem>
#include <string>

namespace vovo {

class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    ~TempFolder();

    /// Writes a file below it, and tells its full path.
    std::string write(const std::string& name, std::string_view contents) const;

    const std::filesystem::path path;
};

}  // namespace vovo
