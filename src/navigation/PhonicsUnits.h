// The rules of the phonics popup: which movie a unit plays, and where it is read.
#pragma once

#include <string>
#include <vector>

#include "core/SessionState.h"

namespace vovo {

inline constexpr int phonicsLevels = 4;
inline constexpr int phonicsUnits = 24;

/// The pack's folder below the content server's "/solution/", and below the local "fscommand".
inline constexpr std::string_view phonicsPackFolder = "contents_Vovo/contents_BtoC/phonics";

/// Two units to a month, from March.
std::string unitMovieName(int unit);

/// The words of a unit's text: blanks and line feeds go, and commas part them.
std::vector<std::string> phonicsWords(std::string_view text);

/// The popup's movie of a unit, without its extension: from the kindergarten root on Windows, and
/// elsewhere the downloaded copy.
std::string phonicsMoviePath(const SessionState& state, int level, int unit);

/// Where a file of the pack is kept: its entry followed by its own name once more, which is how
/// copies have always been stored.
std::string storedCopy(std::string_view entry);

/// The stored copy of "Level2/check.png". Only a whole pack has it.
std::string phonicsMarker();

}  // namespace vovo
