// The folder that receives the content. New content grows beside the old, which it replaces only
// when it is whole.
#pragma once

#include <filesystem>
#include <set>
#include <string_view>

namespace vovo::sample {

// Paths are relative to the folder. A failure throws std::runtime_error, which names the file.
class ContentFolder {
public:
    explicit ContentFolder(const std::filesystem::path& folder);
    ContentFolder(const ContentFolder&) = delete;
    ContentFolder& operator=(const ContentFolder&) = delete;
    ~ContentFolder();

    // Where a file of the new content is written and read; its folder exists.
    std::filesystem::path file(const std::filesystem::path& path) const;
    void write(const std::filesystem::path& path, std::string_view text) const;
    // A relative link, to a file or to a folder.
    void link(const std::filesystem::path& path, const std::filesystem::path& target) const;
    // Takes a file over from the old content, if that has it.
    bool keep(const std::filesystem::path& path) const;
    void remove(const std::filesystem::path& path) const;
    // Makes the folder `tree` show what the rest of the content shows, but for what it holds
    // already: each of its own folders stays, and every other entry becomes a link to the same
    // place beside it, except for the paths `omitted`.
    void mirror(const std::filesystem::path& tree,
                const std::set<std::filesystem::path>& omitted) const;

    void publish() const;

private:
    std::filesystem::path published;
    std::filesystem::path growing;
};

}  // namespace vovo::sample
