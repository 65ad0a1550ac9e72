#include "steps/video/VideoLessonPlayer.h"

namespace vovo {
namespace {

void Flevel234Scale(LessonMovie& movie) {
    Clip* animation = movie.clip.find<Clip>("movie_mc");
    if (!animation) return;
    animation->setScale(1.05);
    animation->setPosition({animation->x() - 28, animation->y() - 20});
}

}  // namespace

VideoLessonPlayer::VideoLessonPlayer(MainShell& shell, Clip& clip, const VideoVariant& variant)
    : shell(shell),
      clip(clip),
      variant(variant),
      lan_btn_mc(clip.clip("lan_btn_mc"), LanguageButtons::Kind::video, shell.state, *this),
      host(shell, clip.clip("movie_loader_mc"), variant.host),
      passes(shell, clip, host, variant.programme, [this](int pass) { startPass(pass); }) {
    const SessionState& state = shell.state;
    lan_btn_mc.clip.setVisible(state.captionState);
    lan_btn_mc.show(state.choiceLan);
    clip.child("icon_mc").setVisible(state.captionState && !state.isTablet());

    wiring += host.loaded.connect([this](LessonMovie& movie) {
        // The learner may have changed it while the movie was loading.
        if (nowLan != movie.nowLan()) movie.FchangeLan(nowLan);
        this->shell.moviePlayingChanged(true);
    });
    wiring += host.speakStart.connect([this](LessonMovie& movie) { FspeakStart(movie); });
}

void VideoLessonPlayer::startPass(int pass) {
    overlay = nullptr;
    nowLan = shell.state.choiceLan;
    lan_btn_mc.show(nowLan);
    host.FloadMovie(variant.programme.describe(shell, variant.nowStepName, pass), nowLan,
                    shell.state.captionState);
}

void VideoLessonPlayer::FspeakStart(LessonMovie& movie) {
    if (variant.level234Scale) Flevel234Scale(movie);
    if (movie.isOlderForm()) return;
    overlay = &movie.clip.attach<CaptionOverlay>(
        movie, CaptionOverlay::Options{.captionState = shell.state.captionState});
}

void VideoLessonPlayer::FremoveEvent() {
    host.FremoveEvent();
    clip.stop();
}

void VideoLessonPlayer::Fstop() {
    if (LessonMovie* movie = host.movieMc()) movie->pause();
}

void VideoLessonPlayer::Fplay() {
    if (LessonMovie* movie = host.movieMc()) movie->resume();
}

std::optional<bool> VideoLessonPlayer::languageTrackPlaying() const {
    const LessonMovie* movie = host.movieMc();
    return movie && movie->isOlderForm() ? host.playing() : std::nullopt;
}

void VideoLessonPlayer::setLanguageTrackPlaying(bool play) {
    play ? Fplay() : Fstop();
}

void VideoLessonPlayer::FchangeLan_na() {
    LessonMovie* movie = host.movieMc();
    if (!movie) return;
    movie->FchangeLan(nowLan);
    if (overlay) overlay->FsBoxPosiotion();
}

}  // namespace vovo
