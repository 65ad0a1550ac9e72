// Local files: where an address leads, and whole-file reads and writes.
#pragma once

#include <filesystem>
#include <map>
#include <string_view>

#include "platform/Result.h"

namespace vovo {

/// The address of the device's shared storage, which is the documents folder here.
inline constexpr std::string_view sharedStorage = "file:///storage/emulated/0/";

/// No file or reply may be larger.
inline constexpr std::size_t largestFile = std::size_t{512} << 20;

struct Folders {
    std::filesystem::path application;
    std::filesystem::path documents;

    /// A relative address lies in the application's folder.
    std::filesystem::path resolve(std::string_view address) const;
};

/// True if the address has a ".." step or a NUL, by which a name could lead out of its folder.
bool leavesItsFolder(std::string_view address);

Result<Bytes> readFile(const std::filesystem::path& path);

enum class FileAccess { usual, ownerOnly };

/// Makes the folders on the way. The file appears under its name only when it is whole.
Result<> writeFile(const std::filesystem::path& path, std::string_view contents,
                   FileAccess access = FileAccess::usual);

/// Contents by relative path, with "/" between folders.
using FileSet = std::map<std::string, Bytes, std::less<>>;

/// Every file below a folder. One that begins with ":/" is compiled into the program.
Result<FileSet> readFolder(const std::filesystem::path& folder);

}  // namespace vovo
