#include "steps/speakalong/SpeakAlongPlayer.h"

#include "steps/common/CaptionOverlay.h"

namespace vovo {

SpeakAlongPlayer::SpeakAlongPlayer(MainShell& shell, Clip& clip, const SpeakAlongVariant& variant)
    : shell(shell),
      clip(clip),
      variant(variant),
      lan_btn_mc(clip.clip("lan_btn_mc"), LanguageButtons::Kind::speakAlong, shell.state, *this),
      e_mc(clip.clip("e_mc")),
      host(shell, clip.clip("movie_loader_mc"), {.mode = variant.mode, .speakAlong = true}),
      passes(shell, clip, host, variant.programme, [this](int pass) { startPass(pass); }) {
    const SessionState& state = shell.state;
    nowLan = state.choiceLanBackUp.value_or(state.choiceLan);
    lan_btn_mc.clip.setVisible(state.captionState);
    lan_btn_mc.show(nowLan);
    clip.child("icon_mc").setVisible(state.captionState && !state.isTablet());

    wiring += host.speakStart.connect([this](LessonMovie& movie) { FspeakStart(movie); });
}

void SpeakAlongPlayer::startPass(int pass) {
    replay = nullptr;
    playIng = true;
    host.FloadMovie(variant.programme.describe(shell, variant.nowStepName, pass), nowLan, true);
}

void SpeakAlongPlayer::FspeakStart(LessonMovie& movie) {
    movie.clip.attach<CaptionOverlay>(
        movie, CaptionOverlay::Options{.boxInEnglish = false,
                                       .ownChineseRow = &clip.clip("chi_loader_mc")});
    replay = &movie.clip.attach<SpeakAlongReplay>(movie, clip, e_mc);
}

void SpeakAlongPlayer::setPlaying(bool play) {
    LessonMovie* movie = host.movieMc();
    if (!movie || (replay && replay->running())) return;
    playIng = play;
    shell.moviePlayingChanged(play);
    e_mc.clip.setHeld(!play);
    play ? movie->resume() : movie->pause();
}

void SpeakAlongPlayer::FchangeLanTo(Language language) {
    shell.state.choiceLanBackUp = language;
    shell.clip.gotoAndPlay(variant.restartLabel);
}

void SpeakAlongPlayer::FchangeKey() {
    const SessionState& state = shell.state;
    FchangeLanTo(nextLanguage(state.choiceLanBackUp.value_or(state.choiceLan),
                              variant.keyReachesVietnamese || state.offersVietnamese()));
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
