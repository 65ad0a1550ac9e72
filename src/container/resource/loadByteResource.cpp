/*
 * Turns the single outcome of a movie load into signals, with the results stored first for the
 * listeners.
 */
#include "container/resource/loadByteResource.h"

namespace vovo {

void loadByteResource::loaderByteLoad(const std::string& path, MovieKind kind) {
    contentPath = path;
    // An empty clip stands in until the movie arrives, and stays if the load fails.
    content = std::make_unique<Clip>(stage);
    loader = movies.load(
        path, {kind},
        [this](Result<MovieFile> movie) {
            movie ? FloadComplete(std::move(*movie)) : ioError(movie.failure());
        },
        [this](LoadProgress loaded) { progress(loaded); });
}

void loadByteResource::FloadComplete(MovieFile movie) {
    // The root is made before the movie is moved away.
    content = movie.makeRoot(stage);
    eventObj = std::move(movie);
    complete();
}

void loadByteResource::destroy() {
    loader.cancel();
    content.reset();
    eventObj.reset();
}

}  // namespace vovo
