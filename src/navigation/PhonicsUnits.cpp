/*
 * Works out the name and path of a popup unit's movie, and the local path of a pack entry; the
 * marker and the movie path outside Windows both go through storedCopy.
 */
#include "navigation/PhonicsUnits.h"

#include <fmt/core.h>

#include "core/ContentPaths.h"
#include "platform/Files.h"
#include "platform/Text.h"

namespace vovo {

// Odd units take the first half of a month and even ones the second: units 1 and 2 give month
// number 1, units 3 and 4 number 2.
std::string unitMovieName(int unit) {
    return phonicsMovieName(calendarMonthOf((unit + 1) / 2),
                            unit % 2 == 1 ? MonthHalf::weeks12 : MonthHalf::weeks34);
}

std::vector<std::string> phonicsWords(std::string_view text) {
    std::string bare;
    for (const char c : text) {
        if (c != ' ' && c != '\n') bare += c;
    }
    return split(bare, ",");
}

std::string phonicsMoviePath(const SessionState& state, int level, int unit) {
    const std::string name = unitMovieName(unit);
    if (state.isWindows()) {
        return phonicsMovieBelow(kindergartenRoot(state), level + 1, name);
    }
    constexpr std::string_view extension = ".movie";
    // The doubled name still ends in the extension, so cutting its length off the end is enough.
    const std::string copy =
        storedCopy(fmt::format("{}/Level{}/{}{}", phonicsPackFolder, level + 1, name, extension));
    // The loader adds the extension.
    return copy.substr(0, copy.size() - extension.size());
}

// An entry "a/b.png" gives "fscommand/a/b.pngb.png" below the shared storage; an entry without a
// slash is doubled whole.
std::string storedCopy(std::string_view entry) {
    const std::size_t slash = entry.rfind('/');
    const std::string_view name = slash == std::string_view::npos ? entry : entry.substr(slash + 1);
    return fmt::format("{}fscommand/{}{}", sharedStorage, entry, name);
}

std::string phonicsMarker() {
    return storedCopy(fmt::format("{}/Level2/check.png", phonicsPackFolder));
}

}  // namespace vovo
