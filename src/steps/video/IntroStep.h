// The step that opens a day's lesson with the intro movie.
#pragma once

#include "core/MainShell.h"
#include "movie/IntroMovie.h"

namespace vovo {

/// If the movie cannot be loaded, it waits for the learner to leave.
class IntroStep final : public LessonStep {
public:
    static constexpr std::string_view symbol = "intro_554";

    IntroStep(MainShell& shell, Clip& clip);

    void FremoveEvent() override;
    std::optional<bool> moviePlaying() const override;
    void Fstop() override;
    void Fplay() override;

private:
    void FloadMovie();
    void FloadComplete(const MovieFile& file);

    MainShell& shell;
    Clip& clip;
    Clip& movie_loader_mc;
    Clip& perMc;
    /// Only while it plays or is paused: once it has ended, its last picture stays.
    IntroMovie* movieMc = nullptr;
    Handle loading;
    Handles wiring;
};

}  // namespace vovo
