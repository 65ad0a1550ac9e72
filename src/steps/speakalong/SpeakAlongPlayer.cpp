#include "steps/speakalong/SpeakAlongPlayer.h"

#include "platform/Diagnostics.h"
#include "steps/common/CaptionOverlay.h"
#include "steps/common/StepEnd.h"

namespace vovo {

SpeakAlongPlayer::SpeakAlongPlayer(MainShell& shell, Clip& clip, const SpeakAlongVariant& variant)
    : shell(shell),
      clip(clip),
      variant(variant),
      lan_btn_mc(clip.clip("lan_btn_mc"), LanguageButtons::Kind::speakAlong, shell.state, *this),
      e_mc(clip.clip("e_mc")),
      host(shell, clip.clip("movie_loader_mc"), variant.host),
      passes(shell, clip, host, variant.passes,
             [this](LessonPass pass) { startPass(std::move(pass)); }) {
    const SessionState& state = shell.state;
    nowLan = state.choiceLanBackUp.value_or(state.choiceLan);
    lan_btn_mc.clip.setVisible(state.captionState);
    lan_btn_mc.show(nowLan);
    clip.child("icon_mc").setVisible(state.captionState && !state.isTablet());
    // Once for the step, whose passes share them: moved again with each pass's movie, they would
    // sink off the screen in a review.
    Clip& speaker_mc = clip.clip("speaker_mc");
    speaker_mc.setY(speaker_mc.y() + variant.speakerDrop);
    Clip& chi_loader_mc = clip.clip("chi_loader_mc");
    chi_loader_mc.setY(chi_loader_mc.y() + variant.chineseRowDrop);

    wiring += host.speakStart.connect([this](LessonMovie& movie) { FspeakStart(movie); });
}

void SpeakAlongPlayer::startPass(LessonPass pass) {
    replay = nullptr;
    playIng = true;
    if (variant.needsLines && pass.lines.empty()) {
        // Nothing to speak along to: the step waits, as it would for a file that failed.
        waitOnLoadingDisplay(shell);
        return diagnose("week data: no lines for {}", pass.files.movie);
    }
    host.FloadMovie(std::move(pass), nowLan, true);
}

void SpeakAlongPlayer::FspeakStart(LessonMovie& movie) {
    movie.clip.attach<CaptionOverlay>(
        movie, CaptionOverlay::Options{.boxInEnglish = false,
                                       .caption_mc_vie_y = variant.caption_mc_vie_y,
                                       .caption_mc_chi_y = std::nullopt,
                                       .ownChineseRow = &clip.clip("chi_loader_mc")});
    replay = &movie.clip.attach<SpeakAlongReplay>(movie, clip, e_mc, variant.replayStart,
                                                  variant.layout);
}

void SpeakAlongPlayer::setPlaying(bool play) {
    LessonMovie* movie = host.movieMc();
    // Neither a movie that has not come nor a replay is paused. The role play's Enter key has
    // flipped `playIng`, and the control bar has turned its button already: both must go on
    // saying that it plays, or their next press would resume instead of pausing.
    if (!movie) {
        playIng = true;
        return;
    }
    if (replay && replay->running()) {
        playIng = true;
        return shell.moviePlayingChanged(true);
    }
    playIng = play;
    shell.moviePlayingChanged(play);
    e_mc.clip.setHeld(!play);
    play ? movie->resume() : movie->pause();
}

void SpeakAlongPlayer::FchangeLanTo(Language language) {
    prepareRestart(language);
    variant.buttonRestartFrame ? shell.clip.gotoAndPlay(*variant.buttonRestartFrame)
                               : shell.clip.gotoAndPlay(variant.restartLabel);
}

void SpeakAlongPlayer::FchangeKey() {
    const SessionState& state = shell.state;
    prepareRestart(nextLanguage(state.choiceLanBackUp.value_or(state.choiceLan),
                                variant.keyReachesVietnamese || state.offersVietnamese()));
    shell.clip.gotoAndPlay(variant.restartLabel);
}

void SpeakAlongPlayer::prepareRestart(Language language) {
    shell.state.choiceLanBackUp = language;
    // The fresh step plays, so the control bar must not go on showing a pause.
    if (host.playing() == false) shell.moviePlayingChanged(true);
}

void SpeakAlongPlayer::changeKeyFrom(Language language) {
    shell.state.choiceLanBackUp = shell.state.choiceLan = language;
    FchangeKey();
}

void SpeakAlongPlayer::FremoveEvent() {
    host.FremoveEvent();
    clip.stop();
}

}  // namespace vovo
