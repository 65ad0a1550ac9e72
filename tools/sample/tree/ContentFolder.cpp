#include "sample/tree/ContentFolder.h"

#include <fstream>
#include <stdexcept>
#include <vector>

namespace vovo::sample {
namespace fs = std::filesystem;

ContentFolder::ContentFolder(const fs::path& folder)
    : published(fs::absolute(folder)), growing(published / ".new-content") {
    fs::remove_all(growing);
    fs::create_directories(growing);
}

ContentFolder::~ContentFolder() {
    std::error_code ignored;
    fs::remove_all(growing, ignored);
}

fs::path ContentFolder::file(const fs::path& path) const {
    fs::create_directories(growing / path.parent_path());
    return growing / path;
}

void ContentFolder::write(const fs::path& path, std::string_view text) const {
    std::ofstream stream(file(path), std::ios::binary);
    if (!(stream << text << std::flush)) {
        throw std::runtime_error(file(path).string() + ": cannot be written");
    }
}

void ContentFolder::link(const fs::path& path, const fs::path& target) const {
    fs::create_symlink(target.lexically_relative(path.parent_path()), file(path));
}

bool ContentFolder::keep(const fs::path& path) const {
    return fs::exists(published / path) && fs::copy_file(published / path, file(path));
}

void ContentFolder::publish() const {
    const std::vector<fs::path> entries(fs::directory_iterator(growing), {});
    // The old is moved aside first, so that a running server is without content for an instant
    // only.
    const fs::path old = growing / ".old";
    fs::create_directory(old);
    for (const fs::path& entry : entries) {
        const fs::path place = published / entry.filename();
        if (fs::exists(fs::symlink_status(place))) fs::rename(place, old / entry.filename());
        fs::rename(entry, place);
    }
}

}  // namespace vovo::sample
