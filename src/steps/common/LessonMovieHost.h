// Fetches a pass's caption lines and lesson movie, starts the movie with its video, and lets go of
// it at the end.
#pragma once

#include "steps/common/Programme.h"
#include "steps/common/StepEnd.h"

namespace vovo {

/// If nothing can be loaded, it waits behind the loading display.
class LessonMovieHost {
public:
    /// When the player shows the shell's loading display itself. In the online products its scene
    /// has shown it for the first pass anyway.
    enum class ShowsLoading { always, withStreamVariant, withFullVariant, onTablets, never };

    struct Options {
        LoadChainMode mode;
        ShowsLoading showsLoading = ShowsLoading::never;
        /// The loading display goes as soon as the movie is there, without waiting for its video.
        bool hidesLoadingEarly = false;
        bool enlargesVideo = false;
        /// A speak-along player cannot use a plain lesson movie, and skips what comes before the
        /// lesson.
        bool speakAlong = false;
    };

    LessonMovieHost(MainShell& shell, Clip& movie_loader_mc, Options options)
        : shell(shell), movie_loader_mc(movie_loader_mc), options(options), failedLoad(shell) {}

    void FloadMovie(LessonPass pass, Language lan, bool captionOn);
    /// Also takes the movie off the stage, and drops what is still loading.
    void FremoveEvent();

    /// Null until the movie has loaded, and after the clean-up.
    LessonMovie* movieMc() const { return movie; }
    std::optional<bool> playing() const;

    Signal<LessonMovie&> loaded;
    /// Its video and captions are about to start.
    Signal<LessonMovie&> speakStart;
    /// The movie has ended. Its last picture stays until the next one is on the stage.
    Signal<> completed;

private:
    void loadCaptionFile(const CaptionFile& file);
    void loadVariant(std::size_t index);
    void FloadComplete(const MovieFile& file);
    void FspeakStart();
    void FloadingFlv();
    /// Stops listening to the movie and its loads, but leaves the stage as it is.
    void letGo();
    void removeFinished();

    MainShell& shell;
    Clip& movie_loader_mc;
    const Options options;

    LessonPass pass;
    LoadChain chain;
    Language startLan{};
    bool captionsOn = true;
    LessonMovie* movie = nullptr;
    /// The movie of the pass that ended last, while the next one loads.
    Node* finished = nullptr;
    FailedLoadWait failedLoad;
    Handle loading;
    Handles listening;
};

}  // namespace vovo
