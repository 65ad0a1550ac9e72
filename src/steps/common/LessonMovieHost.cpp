#include "steps/common/LessonMovieHost.h"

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
    FremoveEvent();
    pass = std::move(next);
    startLan = lan;
    captionsOn = captionOn;
    chain = LessonMovieFallback(options.mode, pass.files, shell.state,
                                shell.configuration.contentServer);
    shell.stage.load.textDecoding = TextDecoding::unicode;
    shell.loading_mc.show();
    pass.captionFile.empty() ? loadVariant(0) : loadCaptionFile();
}

void LessonMovieHost::loadCaptionFile() {
    loading = shell.stage.load.xml(pass.captionFile, [this](const Result<XmlElement>& dataXml) {
        if (!dataXml) return;
        pass.lines = readItems(*dataXml, pass.files.movie, std::nullopt, Language::kor);
        loadVariant(0);
    });
}

void LessonMovieHost::loadVariant(std::size_t index) {
    if (index == chain.movies.size()) return;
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
    movie->useHolder(pass.holder);
    movie->FsetData(captionLinesOf(pass.lines), startLan, captionsOn);
    if (options.hidesLoadingEarly || !movie->needsVideo()) shell.loading_mc.hide();

    listening += movie->clip.on("speakStart", [this] { FspeakStart(); });
    listening += movie->clip.on("complete", [this] {
        FremoveEvent();
        completed();
    });
    loaded(*movie);
}

void LessonMovieHost::FspeakStart() {
    speakStart(*movie);
    if (movie->needsVideo()) movie->playVideo(chain.video, [this] { FloadingFlv(); });
}

void LessonMovieHost::FloadingFlv() {
    shell.loading_mc.hide();
    if (VideoPlayer* video = movie->flv_mc()) video->setSmoothing(true);
    videoStarted(*movie);
}

std::optional<bool> LessonMovieHost::playing() const {
    return movie ? std::optional(movie->isPlaying()) : std::nullopt;
}

void LessonMovieHost::FremoveEvent() {
    loading.cancel();
    listening.cancel();
    movie = nullptr;
    movie_loader_mc.removeChildren();
}

}  // namespace vovo
