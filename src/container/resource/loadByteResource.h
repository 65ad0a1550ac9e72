// Serves one load of a movie, and holds its root until it is destroyed.
#pragma once

#include <optional>

#include "movie/MovieLoader.h"

namespace vovo {

class loadByteResource {
public:
    loadByteResource(Stage& stage, const MovieLoader& movies) : stage(stage), movies(movies) {}

    /// `path` is without the file extension.
    void loaderByteLoad(const std::string& path, MovieKind kind);
    /// Drops the load and the movie. What was taken from the movie stays usable.
    void destroy();

    Signal<LoadProgress> progress;
    Signal<const Failure&> ioError;
    /// Comes after `eventObj` and `content` are set.
    Signal<> complete;

    std::string contentPath;
    /// The loaded movie, through which its symbols and fonts are reached.
    std::optional<MovieFile> eventObj;
    std::unique_ptr<Clip> content;

private:
    void FloadComplete(MovieFile movie);

    Stage& stage;
    const MovieLoader& movies;
    Handle loader;
};

}  // namespace vovo
