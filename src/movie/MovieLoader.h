// Loads movie files. Nothing of a movie is used unless the configured key has signed it.
#pragma once

#include "movie/MovieFile.h"
#include "stage/Loader.h"

namespace vovo {

class MovieLoader {
public:
    MovieLoader(Loader& loader, std::string publicKey)
        : loader(loader), publicKey(std::move(publicKey)) {}

    /// `path` is without the file extension. A movie of another kind is a failed load.
    Handle load(const std::string& path, std::vector<MovieKind> kinds, Loader::Done<MovieFile> done,
                const Loader::Progress& progress = {}) const;

private:
    Loader& loader;
    std::string publicKey;
};

}  // namespace vovo
