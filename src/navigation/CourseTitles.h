// The titles of the course's books, songs and dances, by level and calendar month.
#pragma once

#include "core/Level.h"
#include "stage/Library.h"

namespace vovo {

/// Asking for a title that the artwork lacks throws `ArtError`.
class CourseTitles {
public:
    explicit CourseTitles(const Library& art);

    const std::string& bookName(Level level, int month) const {
        return at("bookName", level, month);
    }
    const std::string& songName(Level level, int month) const {
        return at("songName", level, month);
    }
    /// Level 1's song title, short enough for the dance list.
    const std::string& danceName(int month) const { return at("danceName", Level{1}, month); }

private:
    const std::string& at(std::string_view family, Level level, int month) const;

    std::map<std::string, std::string> titles;
};

}  // namespace vovo
