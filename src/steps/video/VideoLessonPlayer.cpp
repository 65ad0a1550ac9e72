#include "steps/video/VideoLessonPlayer.h"

#include "steps/common/Enlarge.h"

namespace vovo {
namespace {

void Flevel234Scale(LessonMovie& movie) {
    if (Clip* animation = movie.clip.find<Clip>("movie_mc")) enlarge(*animation, 1.05, {-28, -20});
}

}  // namespace

VideoLessonPlayer::VideoLessonPlayer(MainShell& shell, Clip& clip, const VideoVariant& variant)
    : shell(shell),
      clip(clip),
      variant(variant),
      lan_btn_mc(clip.clip("lan_btn_mc"), LanguageButtons::Kind::video, shell.state, *this),
      host(shell, clip.clip("movie_loader_mc"), variant.host),
      passes(shell, clip, host, variant.passes,
             [this](LessonPass pass) { startPass(std::move(pass)); }) {
    const SessionState& state = shell.state;
    nowLan = state.choiceLan;
    lan_btn_mc.clip.setVisible(state.captionState);
    lan_btn_mc.show(nowLan);
    clip.child("icon_mc").setVisible(state.captionState && !state.isTablet());

    wiring += host.loaded.connect([this](LessonMovie&) {
        // The learner may have used the language button or the control bar while it was loading.
        FchangeLan_na();
    });
    wiring += host.speakStart.connect([this](LessonMovie& movie) { FspeakStart(movie); });
    if (variant.sentenceButtons) {
        wiring += clip.child("prev_sen_btn").onPress([this] { jumpSentences(-1); });
        wiring += clip.child("next_sen_btn").onPress([this] { jumpSentences(1); });
    }
}

void VideoLessonPlayer::startPass(LessonPass pass) {
    overlay = nullptr;
    nowLan = shell.state.choiceLan;
    lan_btn_mc.show(nowLan);
    host.FloadMovie(std::move(pass), nowLan, shell.state.captionState);
}

void VideoLessonPlayer::FspeakStart(LessonMovie& movie) {
    if (variant.level234Scale) Flevel234Scale(movie);
    if (movie.isOlderForm()) return;
    CaptionOverlay::Options options = variant.captions;
    options.captionState = shell.state.captionState;
    overlay = &movie.clip.attach<CaptionOverlay>(movie, options);
}

void VideoLessonPlayer::FremoveEvent() {
    host.FremoveEvent();
    clip.stop();
}

// An older movie is paused too, track and all, as the control bar pauses it: otherwise Enter would
// turn the bar's button to "paused" while the movie played on.
void VideoLessonPlayer::setPlaying(bool play) {
    if (LessonMovie* movie = host.movieMc()) play ? movie->resume() : movie->pause();
}

std::optional<bool> VideoLessonPlayer::languageTrackPlaying() const {
    const LessonMovie* movie = host.movieMc();
    return movie && movie->isOlderForm() ? host.playing() : std::nullopt;
}

void VideoLessonPlayer::jumpSentences(int by) {
    LessonMovie* movie = host.movieMc();
    if (!movie || !overlay) return;
    movie->jumpToSentence(movie->nowSenNum() + by);
    shell.moviePlayingChanged(movie->isPlaying());
}

void VideoLessonPlayer::FchangeLan_na() {
    LessonMovie* movie = host.movieMc();
    if (!movie) return;
    movie->FchangeLan(nowLan);
    if (overlay) overlay->FsBoxPosiotion();
    // An older movie starts again in the new language, even out of a pause.
    shell.moviePlayingChanged(movie->isPlaying());
}

}  // namespace vovo
