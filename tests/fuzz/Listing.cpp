// The phonics pack's listing: any text. Every entry that is kept is fetched and stored, so each has
// to be stored inside the local pack folder, and the marker comes after every other file.
#include <cstdlib>
#include <filesystem>

#include "navigation/PhonicsPack.h"
#include "navigation/PhonicsUnits.h"
#include "platform/Text.h"

namespace {

const vovo::Folders folders{"/application", "/documents"};
const std::filesystem::path packFolder = "/documents/fscommand";

/// Whether the address names a file below the pack folder: its last step is no "." or "..", which
/// would make it a folder.
bool isFileInPackFolder(std::string_view address) {
    const auto path = folders.resolve(address);
    const auto relative = path.lexically_normal().lexically_relative(packFolder);
    return !relative.empty() && *relative.begin() != ".." && relative.filename() == path.filename();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view reply(reinterpret_cast<const char*>(data), size);
    const auto [entries, skipped] = vovo::readPhonicsListing(reply);
    if (entries.size() + skipped.size() != vovo::split(reply, "</br>").size() - 1) std::abort();

    bool markerSeen = false;
    for (const std::string& entry : entries) {
        const bool marker = entry.ends_with("/Level2/check.png");
        if (markerSeen && !marker) std::abort();
        markerSeen = markerSeen || marker;
        // Where the download writes it, and where the course looks for it.
        const std::string written =
            fmt::format("{}fscommand/{}{}", vovo::sharedStorage, entry, vovo::fileNameOf(entry));
        if (!isFileInPackFolder(written) || !isFileInPackFolder(vovo::storedCopy(entry))) {
            std::abort();
        }
    }
    return 0;
}
