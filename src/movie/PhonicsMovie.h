// The film of one phonics unit, and the slot that loads one into a holder: the home screen's
// popup and the course's phonics step both play them.
#pragma once

#include "movie/MovieFile.h"
#include "movie/MovieLoader.h"
#include "movie/MovieStars.h"

namespace vovo {

/// `clip` dispatches "complete" on its last frame, and stays there. Its sounds end with a stop of
/// all sounds.
class PhonicsMovie {
public:
    /// Adds a movie of kind `phonics` on top of `parent`, standing on its frame 1. It fills the
    /// stage below the control bar, and lives as long as its clip.
    static PhonicsMovie& addTo(Clip& parent, const MovieFile& file);
    PhonicsMovie(Clip& clip, const MovieFile& file);

    Clip& clip;
    MovieStars stars;

    /// Plays it from its frame 2, with the stars moved to their place on the screen.
    void start();
    void pause();
    void resume();
    bool isPlaying() const { return clip.isPlaying(); }

private:
    Handles wiring;
};

/// Holds at most one phonics movie, which it starts as soon as it has loaded.
class PhonicsMovieSlot {
public:
    PhonicsMovieSlot(const MovieLoader& movies, Clip& holder) : movies(movies), holder(holder) {}

    /// Loads the movie at `path`, without its extension, in place of the one held. `arrived` hears
    /// whether it could be read, before it starts; `complete` hears when it is over.
    void load(const std::string& path, const Loader::Progress& progress,
              std::function<void(bool readable)> arrived, std::function<void()> complete);
    /// Forgets the load under way, and sends the movie back to its first frame and away.
    void unload();

    bool isLoading() const { return static_cast<bool>(loading); }
    /// Nothing until a movie has loaded.
    PhonicsMovie* movie() const { return movieMc; }

private:
    const MovieLoader& movies;
    Clip& holder;
    PhonicsMovie* movieMc = nullptr;
    Handle loading;
    Handle completing;
};

}  // namespace vovo
