// Records and paints the course's sounds, pictures and videos, at the paths of Media.h.
#pragma once

#include "sample/Jobs.h"
#include "sample/Media.h"
#include "sample/picture/ScenePainter.h"
#include "sample/recording/Recording.h"
#include "sample/tree/ContentFolder.h"
#include "sound/Speech.h"

namespace vovo::sample {

class Studio {
public:
    // With `keepVideos`, a video of the old content is taken over unseen.
    Studio(const Course& course, const std::filesystem::path& art, const ContentFolder& folder,
           bool keepVideos);

    void makeSoundsAndPictures();
    Lessons makeVideos();

private:
    void addWords();
    void addSentences(const Theme& theme);
    void addDialogue(const Theme& theme, std::size_t half);
    void addSpeech(const media::Path& path, const Phrase& phrase, Language language,
                   Voice voice = {});
    void addPicture(const media::Path& path, std::function<QImage()> paint);

    ThemeLessons addLessons(const Theme& theme);
    // Returns the path.
    media::Path addVideo(const media::Path& path, const Script& script, const Recording& recording);

    const Course& course;
    const ContentFolder& folder;
    bool keepVideos;
    ScenePainter painter;
    Audio music;
    Jobs jobs;
};

}  // namespace vovo::sample
