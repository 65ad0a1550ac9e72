/*
 * Reads "key=title" lines from the artwork into a map once, then answers lookups by a key built
 * from family, level and month.
 */
#include "navigation/CourseTitles.h"

#include <fmt/core.h>

#include "platform/Text.h"

namespace vovo {

CourseTitles::CourseTitles(const Library& art) {
    for (const std::string& line : art.lines("data/course_titles.txt")) {
        // Only the first equals sign splits the line, so a title may hold more of them.
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos) continue;
        // emplace keeps the first title if a key comes twice.
        titles.emplace(trimmed(line.substr(0, equals)), trimmed(line.substr(equals + 1)));
    }
}

const std::string& CourseTitles::at(std::string_view family, Level level, int month) const {
    const std::string key =
        fmt::format("{}_{}{}_{}", family, level.elementary ? "" : "Lv", toString(level), month);
    const auto found = titles.find(key);
    if (found == titles.end()) throw ArtError("the course titles lack " + key);
    return found->second;
}

}  // namespace vovo
