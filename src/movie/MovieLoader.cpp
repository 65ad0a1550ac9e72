/*
 * Loads a movie by its path, opens it with the key, and turns one whose kind the caller did not
 * list into a failure.
 */
#include "movie/MovieLoader.h"

#include <fmt/core.h>

#include <algorithm>

namespace vovo {

Handle MovieLoader::load(const std::string& path, std::vector<MovieKind> kinds,
                         Loader::Done<MovieFile> done, const Loader::Progress& progress) const {
    // The lambda has its own copy of the key, so opening a file does not reach back into this
    // MovieLoader.
    const auto open = [key = publicKey,
                       kinds = std::move(kinds)](const Bytes& file) -> Result<MovieFile> {
        auto movie = MovieFile::open(file, key);
        if (!movie || std::ranges::count(kinds, movie->kind) > 0) return movie;
        return Failure{fmt::format("a {} movie does not belong here", toString(movie->kind))};
    };
    return loader.load<MovieFile>(path + std::string(movieExtension), open, std::move(done),
                                  progress);
}

}  // namespace vovo
