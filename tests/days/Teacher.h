// A teacher in front of the class, playing a whole day: what the day asked for, and what a learner
// would notice on the way.
#pragma once

#include <map>
#include <set>

#include "course/Course.h"

namespace vovo {

/// The teacher starts the day's run from the step-choice screen and takes the hands off, but for
/// a step that stands still. Unless it waits behind its loading display, the teacher moves it on
/// to its next item, with its own button or with the remote's key, as long as that brings the
/// item; then the control bar's Next moves on, or its Back from the last step.
///
/// A still screen must show why it waits: the loading display, seen and not covered, or the
/// control that the child works; or its next item must come when it is asked for. The control bar
/// must take a press there, and once a step has been left, nothing of it may be heard.
class Teacher {
public:
    /// It listens from now on.
    explicit Teacher(Course& course);

    /// The all-play button, or in a review month, which hides the run buttons, the remote's key 1;
    /// then until the day is over.
    void playTheDay();

    struct Fault {
        std::string scene;
        std::string what;
    };
    std::vector<Fault> faults;
    /// The scenes entered, in order, each once however many frames it went through.
    std::vector<std::string> scenesEntered;
    /// Every file that was asked for, in the order of the first request, without the server's
    /// address, which changes from run to run.
    std::vector<std::string> files;

private:
    bool dayOver() const;
    std::size_t eventsSoFar() const;
    bool seen(std::string_view path) const;
    bool reachable(std::string_view path) const;
    /// Its own next button, or the remote's key for it; false where there is neither.
    bool pressNextItem();
    void checkControlBar(const std::string& scene);
    void leave(const std::string& scene);
    void heardAfterLeaving(const std::string& scene, std::size_t playedBefore);

    Course& course;
    std::set<std::string> asked;
    std::map<std::string, std::set<std::string>, std::less<>> loadedIn;
    /// Each sound or video that began: the scene then, and its file.
    std::vector<std::pair<std::string, std::string>> played;
    Handle listening;
};

/// Without the content server's address, which changes from run to run: what names the file.
std::string withoutHost(std::string_view address);

}  // namespace vovo
