// A step that plays lesson movies with captions, one for each of its passes.
#pragma once

#include "core/widgets/LanguageButtons.h"
#include "steps/video/VideoVariant.h"

namespace vovo {

class VideoLessonPlayer final : public LessonStep {
public:
    VideoLessonPlayer(MainShell& shell, Clip& clip, const VideoVariant& variant);

    void FremoveEvent() override;
    std::optional<bool> moviePlaying() const override { return host.playing(); }
    void Fstop() override { setPlaying(false); }
    void Fplay() override { setPlaying(true); }
    std::optional<bool> languageTrackPlaying() const override;
    void setLanguageTrackPlaying(bool play) override { setPlaying(play); }
    void FchangeLan() override { lan_btn_mc.press(nowLan); }
    void FchangeToKor() override { lan_btn_mc.Feng(); }
    void FchangeToChi() override { lan_btn_mc.Fkor(); }
    void FchangeLan_na() override;

private:
    void startPass(LessonPass pass);
    void FspeakStart(LessonMovie& movie);
    void setPlaying(bool play);
    void jumpSentences(int by);

    MainShell& shell;
    Clip& clip;
    const VideoVariant& variant;
    LanguageButtons lan_btn_mc;
    LessonMovieHost host;
    /// Of the hosted movie, from its "speakStart" on.
    CaptionOverlay* overlay = nullptr;
    PassLoop passes;
    Handles wiring;
};

}  // namespace vovo
