// The beginnings of content paths. A step appends its own folders and names.
#pragma once

#include <fmt/core.h>

#include "core/Calendar.h"

namespace vovo {

/// The root of the course that was chosen last.
inline std::string contentRoot(const SessionState& state) {
    return state.fileUrl + state.rootFolader;
}

inline std::string kindergartenRoot(const SessionState& state) {
    return state.fileUrl + state.rootFolader_ori;
}

inline std::string elementaryRoot(const SessionState& state) {
    return state.fileUrl_Ele + state.rootFolader_Ele;
}

/// The tree beside the content root that holds the videos, and the movies that come without one.
inline std::string streamTree(const SessionState& state) {
    return contentRoot(state) + "_st";
}

inline std::string levelFolder(Level level) {
    return fmt::format("/Level_{}", level.folder());
}

inline std::string monthFolder(Level level, int month) {
    return fmt::format("{}/Month_{}", levelFolder(level), month);
}

inline std::string monthHalfFolder(Level level, int month, MonthHalf half) {
    return fmt::format("{}/{}-{}", monthFolder(level, month), month, toString(half));
}

inline std::string monthHalfFolder(Level level, const ContentPass& pass) {
    return monthHalfFolder(level, pass.nMonth, pass.folderName);
}

/// The phonics movie of a calendar month's half, without its folder and extension.
inline std::string phonicsMovieName(int month, MonthHalf half) {
    return fmt::format("Phonics_{}_{}", month, toString(half));
}

/// A phonics movie, without its extension, in the folder of its level below a content root.
inline std::string phonicsMovieBelow(std::string_view root, int level, std::string_view name) {
    return fmt::format("{}/phonics/Level{}/{}", root, level, name);
}

}  // namespace vovo
