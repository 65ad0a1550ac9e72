// Which files a player asks for to get a lesson movie, and in which order.
#pragma once

#include <vector>

#include "core/SessionState.h"

namespace vovo {

enum class LoadChainMode {
    StreamFirstMode,
    DeviceFullMode,
    FullOnlyMode,
    FullOrIosMode,
    StreamOnlyMode,
    PlainRootMode,
};

/// It ends the name of a movie that comes without its video.
inline constexpr char streamSuffix[] = "_st";

struct LessonFiles {
    /// Below the content root, beginning "/Level_".
    std::string folder;
    std::string movie;
    /// The name of the video that a stream variant plays, without ".flv".
    std::string video{};
};

struct LoadChain {
    /// Without the file extension. Each is tried when the one before it has failed.
    std::vector<std::string> movies;
    /// For a movie that comes without its video.
    std::string video;
};

LoadChain LessonMovieFallback(LoadChainMode mode, const LessonFiles& files,
                              const SessionState& state, const std::string& contentServer);

}  // namespace vovo
