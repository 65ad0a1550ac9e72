/*
 * Describes the passes of the songs and chants as Programme values, each made of a first pass, a
 * description of a pass and a test for another. The month's songs and the chants turn the pass
 * number into a month by ReviewMonthRule and read their lines from the week data. The level song
 * has one pass, and names a caption file for the host to fetch instead.
 */
#include "core/ContentPaths.h"
#include "steps/common/Programme.h"

namespace vovo {
namespace {

int fromTheFirst(SessionState& /*state*/) {
    return 1;
}

bool never(SessionState& /*state*/, int /*pass*/) {
    return false;
}

template <ReviewRotation form>
bool throughTheReview(SessionState& state, int reviewNum) {
    // Asked when pass reviewNum has ended, and passes count from 1: with a passCount of 3 it goes
    // on after 1 and 2 and stops after 3.
    return reviewNum < passCount(state, form);
}

LessonPass fromWeekData(MainShell& shell, const Lesson& lesson, const ContentPass& content,
                        const std::string& folder) {
    const std::string movie(lesson.nowStepName);
    // The movie keeps its plain name, and only the video's name takes danceUrl for a danced
    // lesson. No captionFile is set, so the host goes straight to the movie.
    return {.files = {folder, movie, lesson.danced ? movie + shell.state.danceUrl : movie},
            .lines = readItems(shell.weekData.holder(content), lesson.captions.element,
                               std::nullopt, lesson.captions.counted)};
}

LessonPass describeSong(MainShell& shell, const Lesson& lesson, int reviewNum) {
    const ContentPass content = ReviewMonthRule(shell.state, ReviewRotation::threePass, reviewNum);
    return fromWeekData(shell, lesson, content,
                        monthFolder(shell.state.choiceLevel, content.nMonth) + "/song");
}

// The chant's movie has its two holders the other way round.
LessonPass describeChant(MainShell& shell, const Lesson& lesson, int reviewNum) {
    LessonPass pass = describeSong(shell, lesson, reviewNum);
    if (shell.state.storageState == StorageState::dance) {
        pass.files.video += shell.state.danceUrl;
    } else {
        // Outside the dance state the video has this fixed name, whatever the step's movie is
        // called.
        pass.files.video = "story_song";
        pass.holder = LessonMovie::Holder::movie_mc2;
    }
    return pass;
}

LessonPass describeWordChant(MainShell& shell, const Lesson& lesson, int reviewNum) {
    // The rotation must be the same form that wordChants tests with, or the months and the end of
    // the run would not agree.
    const ContentPass content = ReviewMonthRule(shell.state, ReviewRotation::sixPass, reviewNum);
    return fromWeekData(shell, lesson, content,
                        monthHalfFolder(shell.state.choiceLevel, content) + "/04_Word_Chant");
}

LessonPass describeLevelSong(MainShell& shell, const Lesson& lesson, int /*pass*/) {
    const std::string movie(lesson.nowStepName);
    const std::string folder = levelFolder(shell.state.choiceLevel) + "/" + movie;
    return {.files = {folder, movie},
            .captionFile = {{contentRoot(shell.state) + folder + "/data.xml", lesson.captions}}};
}

}  // namespace

const Programme monthSongs{fromTheFirst, describeSong, throughTheReview<ReviewRotation::threePass>};
// Shares the description of monthSongs but ends after pass 1.
const Programme oneMonthSong{fromTheFirst, describeSong, never};
const Programme monthChants{fromTheFirst, describeChant,
                            throughTheReview<ReviewRotation::threePass>};
const Programme wordChants{fromTheFirst, describeWordChant,
                           throughTheReview<ReviewRotation::sixPass>};
const Programme levelSong{fromTheFirst, describeLevelSong, never};

}  // namespace vovo
