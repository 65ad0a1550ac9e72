// The kindergarten phonics step of "06_Phonics": the month half's phonics movie, once for each
// pass.
#pragma once

#include "core/MainShell.h"
#include "movie/PhonicsMovie.h"

namespace vovo {

/// A review month plays a movie for each reviewed month half. A movie that cannot be read leaves
/// the step waiting behind the loading display for the learner to leave.
class PhonicsStep final : public LessonStep {
public:
    static constexpr std::string_view symbol = "_07phonics_2_655";

    PhonicsStep(MainShell& shell, Clip& clip);

    void FremoveEvent() override;
    std::optional<bool> moviePlaying() const override;
    void Fstop() override;
    void Fplay() override;

private:
    void loadPass();
    void FloadComplete(const MovieFile& file);
    void passEnded();
    void unload();

    MainShell& shell;
    Clip& clip;
    Clip& movie_loader_mc;
    int reviewNum = 1;
    PhonicsMovie* movieMc = nullptr;
    Handle loading;
    Handle completing;
    Handles wiring;
};

}  // namespace vovo
