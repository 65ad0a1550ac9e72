// What a learner sees and hears of the lesson movies that a player step hosts, one after the other.
#pragma once

#include "course/Course.h"
#include "stage/VideoPlayer.h"

namespace vovo {

/// The movie that the step shows now, if any.
inline Clip* lessonMovie(const Course& course) {
    const auto* holder = course.shell.clip.find<Clip>("mc.movie_loader_mc");
    if (!holder || holder->numChildren() == 0) return nullptr;
    return dynamic_cast<Clip*>(holder->children().back());
}

/// Until the step's movie has come.
inline void loaded(Course& course) {
    ASSERT_TRUE(course.rig.runUntil([&] { return lessonMovie(course); }, 300));
}

/// Notes each caption line as it begins, in every movie that the step hosts.
class LineWatch {
public:
    struct Line {
        /// In English, whatever the language shown: every caption clip holds its line.
        std::string eng;
        /// The holder's frame, and where its video stood, in frames.
        int frame;
        std::optional<double> videoFrame;
    };

    explicit LineWatch(Course& course)
        : following(course.rig.stage.root().onEnterFrame([this, &course] { follow(course); })) {}

    std::vector<Line> lines;
    /// How many movies it has seen.
    int movies = 0;

private:
    void follow(const Course& course) {
        Clip* movie = lessonMovie(course);
        if (movie == watched) return;
        watched = movie;
        if (!movie) return;
        ++movies;
        auto* caption = movie->find<Clip>("caption_mc");
        if (!caption) return;
        wiring = caption->on("setStartFnEvent_eng", [this, movie] {
            const auto* video = movie->find<VideoPlayer>("movie_mc.flv_mc");
            if (!video) video = movie->find<VideoPlayer>("movie_mc2.flv_mc");
            lines.push_back({movie->text("caption_mc.text_mc.txt").text(),
                             movie->clip("movie_mc").currentFrame(),
                             video && !video->source().empty() ? std::optional(video->time() * 30)
                                                               : std::nullopt});
        });
    }

    const Clip* watched = nullptr;
    Handle wiring;
    Handle following;
};

}  // namespace vovo
