/*
 * Takes a pass through its loads one after another: the caption file if it has one, then the movie
 * candidates until one loads, then the video once the movie says "speakStart". The current load is
 * held in one handle and what is heard from the movie in another set, so that dropping both ends a
 * pass without touching the stage. A movie that has ended moves from `movie` to `finished`, and
 * stays visible until its successor enters a frame or has no candidate left.
 */
#include "steps/common/LessonMovieHost.h"

#include "steps/common/Enlarge.h"

namespace vovo {
namespace {

CaptionLines captionLinesOf(const std::vector<LessonItem>& items) {
    CaptionLines lines;
    for (const LessonItem& item : items) {
        for (const Language language : allLanguages) lines[language].push_back(item.text[language]);
    }
    return lines;
}

}  // namespace

void LessonMovieHost::FloadMovie(LessonPass next, Language lan, bool captionOn) {
    // The old load is dropped before the pass is replaced, since its callback would otherwise go
    // on with the new pass's data.
    letGo();
    failedLoad.end();
    for (Node* child : movie_loader_mc.children()) {
        if (child != finished) child->remove();
    }
    pass = std::move(next);
    startLan = lan;
    captionsOn = captionOn;
    chain = LessonMovieFallback(options.mode, pass.files, shell.state,
                                shell.configuration.contentServer);
    shell.stage.load.textDecoding = TextDecoding::unicode;
    if (options.showsLoading == ShowsLoading::always ||
        (options.showsLoading == ShowsLoading::onTablets && shell.state.isTablet())) {
        shell.loading_mc.show();
    }
    // Captions from a file must be there before the movie is, because FloadComplete hands the
    // lines over as soon as the movie has loaded.
    pass.captionFile ? loadCaptionFile(*pass.captionFile) : loadVariant(0);
}

void LessonMovieHost::loadCaptionFile(const CaptionFile& file) {
    loading = shell.stage.load.xml(
        file.address, [this, family = file.family](const Result<XmlElement>& dataXml) {
            if (!dataXml) return failedLoad.begin();
            pass.lines = readItems(*dataXml, family.element, std::nullopt, family.counted);
            loadVariant(0);
        });
}

void LessonMovieHost::loadVariant(std::size_t index) {
    // Past the last candidate nothing is left to try. With two movies, a failure of index 1 comes
    // back here as 2, and the wait for a failed load begins.
    if (index == chain.movies.size()) {
        removeFinished();
        return failedLoad.begin();
    }
    // Judged anew for each candidate, so a player with withFullVariant shows the display only when
    // the chain reaches a full movie.
    const bool isStream = chain.movies[index].ends_with(streamSuffix);
    if (options.showsLoading ==
        (isStream ? ShowsLoading::withStreamVariant : ShowsLoading::withFullVariant)) {
        shell.loading_mc.show();
    }
    std::vector kinds{MovieKind::speakAlong};
    if (!options.speakAlong) kinds.push_back(MovieKind::lesson);
    loading = shell.movies.load(
        chain.movies[index], std::move(kinds),
        [this, index](const Result<MovieFile>& file) {
            file ? FloadComplete(*file) : loadVariant(index + 1);
        },
        shell.loading_mc.Floading());
}

void LessonMovieHost::FloadComplete(const MovieFile& file) {
    movie = &LessonMovie::addTo(movie_loader_mc, file);
    // The new movie shows its first picture once it has entered a frame.
    listening += movie->clip.onEnterFrame([this] { removeFinished(); });
    if (options.speakAlong) movie->skipToLesson();
    movie->useHolder(pass.holder);
    movie->FsetData(captionLinesOf(pass.lines), startLan, captionsOn);
    if (options.hidesLoadingEarly || !movie->needsVideo()) shell.loading_mc.hide();

    // Connected before `loaded` is sent, so that what a listener sets off there is not missed.
    listening += movie->clip.on("speakStart", [this] { FspeakStart(); });
    listening += movie->clip.on("complete", [this] {
        // Its last picture stays until the next pass is on the stage, so that nothing flashes
        // between two passes.
        finished = &movie->clip;
        // `finished` is taken first, as this clears `movie`. It also ends the enter-frame listener
        // above, which would remove the ended picture on the next frame. By the time `completed`
        // is heard, movieMc() is null.
        letGo();
        completed();
    });
    loaded(*movie);
}

void LessonMovieHost::FspeakStart() {
    speakStart(*movie);
    if (!movie->needsVideo()) return;
    // Listened to before the video is asked for, so that an early failure is heard too.
    listening += movie->flv_mc()->on("failed", [this] { failedLoad.begin(); });
    movie->playVideo(chain.video, [this] { FloadingFlv(); });
}

void LessonMovieHost::FloadingFlv() {
    shell.loading_mc.hide();
    VideoPlayer& video = *movie->flv_mc();
    video.setSmoothing(true);
    if (options.enlargesVideo) enlarge(video, 1.035, {-30, -20});
}

std::optional<bool> LessonMovieHost::playing() const {
    return movie ? std::optional(movie->isPlaying()) : std::nullopt;
}

void LessonMovieHost::FremoveEvent() {
    letGo();
    failedLoad.end();
    finished = nullptr;
    movie_loader_mc.removeChildren();
}

void LessonMovieHost::letGo() {
    loading.cancel();
    listening.cancel();
    movie = nullptr;
}

void LessonMovieHost::removeFinished() {
    // The pointer is emptied before the removal, so the calls on later frames do nothing.
    if (Node* ended = std::exchange(finished, nullptr)) ended->remove();
}

}  // namespace vovo
