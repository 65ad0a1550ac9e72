// The files that may be served. They share their folder with the programs, which may not.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vovo {

class ContentTree {
public:
    explicit ContentTree(const std::filesystem::path& folder);

    /// The real path behind a path from a request, if that is content and stays inside the tree.
    std::optional<std::filesystem::path> find(const std::string& path) const;

    /// Every file below a folder, in order, as paths that find() takes.
    std::vector<std::string> list(const std::string& folder) const;

private:
    void collect(const std::string& path, std::vector<std::filesystem::path> ancestors,
                 std::vector<std::string>& files) const;

    std::filesystem::path root;
};

}  // namespace vovo
