/*
 * Decides which request paths lead to content, first by the name as written and then by where it
 * points once links are resolved. list() walks a folder through find() at each step, so it names
 * only what find() accepts. Nothing is cached, so changes on disk show at the next call.
 */
#include "server/content/ContentTree.h"

#include <algorithm>

namespace vovo {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view sessionLogMovie = "save_log.movie";

bool namesContent(const std::string& path) {
    // System calls end a path at a NUL, so the name checked and the name opened could differ.
    if (path.find('\0') != std::string::npos) return false;
    if (!path.starts_with("contents_") && path != sessionLogMovie) return false;
    return std::ranges::none_of(
        fs::path(path), [](const fs::path& name) { return name.native().starts_with('.'); });
}

}  // namespace

ContentTree::ContentTree(const fs::path& folder) : root(fs::absolute(folder)) {}

std::optional<fs::path> ContentTree::find(const std::string& path) const {
    if (!namesContent(path)) return std::nullopt;
    // The root is resolved each time: a new release may be a link that was turned to it.
    std::error_code error;
    const fs::path realRoot = fs::canonical(root, error);
    if (error) return std::nullopt;
    fs::path real = fs::canonical(realRoot / path, error);
    if (error) return std::nullopt;

    const fs::path inside = real.lexically_relative(realRoot);
    if (inside == "." || *inside.begin() == "..") return std::nullopt;
    // A link in a content folder may lead to a program: its real path is then a single name under
    // the root and is refused.
    const bool liesAmongPrograms = !inside.has_parent_path() && !fs::is_directory(real, error);
    if (liesAmongPrograms && inside != sessionLogMovie) return std::nullopt;
    return real;
}

std::vector<std::string> ContentTree::list(const std::string& folder) const {
    std::vector<std::string> files;
    collect(folder, {}, files);
    std::ranges::sort(files);
    return files;
}

// Each branch has its own copy of the ancestors, so only a link back to an enclosing folder is cut
// off; siblings may lead to the same folder.
void ContentTree::collect(const std::string& path, std::vector<fs::path> ancestors,
                          std::vector<std::string>& files) const {
    const auto real = find(path);
    if (!real || std::ranges::count(ancestors, *real) > 0) return;
    std::error_code error;
    if (fs::is_regular_file(*real, error)) return files.push_back(path);
    ancestors.push_back(*real);
    for (const auto& entry : fs::directory_iterator(*real, error)) {
        collect(path + "/" + entry.path().filename().string(), ancestors, files);
    }
}

}  // namespace vovo
