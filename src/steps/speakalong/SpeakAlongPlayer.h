// A step that plays lesson movies for speaking along. It changes its language by starting again.
#pragma once

#include "core/widgets/LanguageButtons.h"
#include "steps/speakalong/SpeakAlongVariant.h"

namespace vovo {

class SpeakAlongPlayer final : public LessonStep {
public:
    SpeakAlongPlayer(MainShell& shell, Clip& clip, const SpeakAlongVariant& variant);

    void FremoveEvent() override;
    std::optional<bool> moviePlaying() const override { return host.playing(); }
    void Fstop() override { setPlaying(false); }
    void Fplay() override { setPlaying(true); }
    void FchangeLanTo(Language language) override;
    void FchangeKey() override;
    void FchangeToKor() override { changeKeyFrom(Language::eng); }
    void FchangeToChi() override { changeKeyFrom(Language::kor); }

private:
    void startPass(LessonPass pass);
    void FspeakStart(LessonMovie& movie);
    void setPlaying(bool play);
    void changeKeyFrom(Language language);
    void prepareRestart(Language language);

    MainShell& shell;
    Clip& clip;
    const SpeakAlongVariant& variant;
    LanguageButtons lan_btn_mc;
    ReadyCue e_mc;
    LessonMovieHost host;
    /// Of the hosted movie, from its "speakStart" on.
    SpeakAlongReplay* replay = nullptr;
    PassLoop passes;
    Handles wiring;
};

}  // namespace vovo
