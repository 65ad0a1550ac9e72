/*
 * Builds new content in a hidden folder beside the published one's entries and moves it into place
 * at the end. Paths given to the methods are relative to the root of the content. mirror() links
 * what it finds, so it belongs after the content is written and before publish(). The destructor
 * deletes what is left in the hidden folder, which after publish() is the old content and
 * otherwise the unpublished new one.
 */
#include "sample/tree/ContentFolder.h"

#include <fstream>
#include <functional>
#include <stdexcept>
#include <vector>

namespace vovo::sample {
namespace fs = std::filesystem;

ContentFolder::ContentFolder(const fs::path& folder)
    : published(fs::absolute(folder)), growing(published / ".new-content") {
    // A run that was cut short may have left its folder behind.
    fs::remove_all(growing);
    fs::create_directories(growing);
}

ContentFolder::~ContentFolder() {
    // With an error code remove_all() reports a failed removal there instead of throwing out of
    // the destructor.
    std::error_code ignored;
    fs::remove_all(growing, ignored);
}

fs::path ContentFolder::file(const fs::path& path) const {
    fs::create_directories(growing / path.parent_path());
    return growing / path;
}

void ContentFolder::write(const fs::path& path, std::string_view text) const {
    std::ofstream stream(file(path), std::ios::binary);
    // The flush brings a write error to light before the stream is tested.
    if (!(stream << text << std::flush)) {
        throw std::runtime_error(file(path).string() + ": cannot be written");
    }
}

void ContentFolder::link(const fs::path& path, const fs::path& target) const {
    // The link is stored relative to its own folder: "a/b" leading to "media/x" holds
    // "../media/x".
    fs::create_symlink(target.lexically_relative(path.parent_path()), file(path));
}

bool ContentFolder::keep(const fs::path& path) const {
    return fs::exists(published / path) && fs::copy_file(published / path, file(path));
}

void ContentFolder::remove(const fs::path& path) const {
    fs::remove(growing / path);
}

void ContentFolder::mirror(const fs::path& tree, const std::set<fs::path>& omitted) const {
    const std::function<void(const fs::path&)> fill = [&](const fs::path& folder) {
        for (const fs::directory_entry& entry : fs::directory_iterator(growing / folder)) {
            const fs::path path = folder / entry.path().filename();
            // Without the first test the tree would get a link to itself.
            if (path == tree || omitted.contains(path)) continue;
            const fs::path own = growing / tree / path;
            // The status is that of the link itself, so a link that leads nowhere still counts as
            // present.
            const fs::file_status status = fs::symlink_status(own);
            if (fs::exists(status)) {
                // A folder that both sides have is entered to fill its gaps; anything else that
                // the tree already has stays as it is.
                if (fs::is_directory(status) && !entry.is_symlink()) fill(path);
                continue;
            }
            // A link within the content leads to the same place inside the tree, and one to the
            // media to the tree's link to them.
            if (entry.is_symlink()) {
                fs::create_symlink(fs::read_symlink(entry.path()), own);
            } else {
                link(tree / path, path);
            }
        }
    };
    fill({});
}

void ContentFolder::publish() const {
    // Listed before .old is created, so that .old is not published with the rest.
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
