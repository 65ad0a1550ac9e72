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
    void FloadComplete();
    void passEnded();

    MainShell& shell;
    Clip& clip;
    int reviewNum = 1;
    PhonicsMovieSlot loader;
    Handles wiring;
};

}  // namespace vovo
