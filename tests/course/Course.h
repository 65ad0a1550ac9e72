// The real application, as the end-to-end tests work it. What goes wrong fails the test.
#pragma once

#include "drive/Driver.h"
#include "support/Expect.h"

namespace vovo {

class Course {
public:
    /// `prepare` runs before the application starts, to inject faults or replace steps. `content`
    /// is the sample course, or the hard week's tree.
    explicit Course(const std::vector<std::string>& settings = {},
                    const std::function<void(Driver&)>& prepare = {},
                    const std::filesystem::path& content = Driver::builtContent());

    /// Commands of the driver, one a line.
    void run(std::string_view commands);
    std::string get(std::string_view name);

    /// What a learner chooses on the menus.
    struct Choice {
        /// The first level of the scene's course if none is given.
        Level level{};
        /// As the month menu counts: 1 is March.
        int month = 1;
        int week = 1;
        Language lan = Language::eng;
        /// In an academy's review month; all three months if none is given.
        ReviewChoice review{};
        /// For an academy's songs; both passes if none is given.
        AniDance aniDance{};
        StudyType day = StudyType::total;
    };
    /// From the start of the application to the home screen, as "demo" where it asks for an ID.
    void openHome();
    /// From the start to the step-choice screen, by the pointer.
    void openStepChoice(const Choice& choice);
    /// From the step-choice screen to the scene's first frame, as a single step.
    void chooseStep(std::string_view scene, const Choice& choice);
    /// On to the main frame of the current scene.
    void skipTitle();
    /// From the start of the application to the scene's main frame, as a single step, with the
    /// title skipped. The step has been made, and its first loads have ended.
    void openStep(const Choice& choice, std::string_view scene);

    struct Event {
        int tick;
        /// "frame", "load" or "play".
        std::string kind;
        /// The rest of the transcript's line.
        std::string what;
    };
    /// The events of that kind so far that contain `part`.
    std::vector<Event> events(std::string_view kind, std::string_view part = "") const;
    /// The same, as only what follows the last `after` in each.
    std::vector<std::string> tails(std::string_view kind, std::string_view part,
                                   std::string_view after = "/") const;
    void forgetEvents() { history.clear(); }

private:
    const std::unique_ptr<Driver> owned;
    std::vector<Event> history;
    Handle recording;

public:
    Driver& driver;
    Rig& rig;
    MainShell& shell;
    SessionState& state;

private:
    MainShell& started(const std::function<void(Driver&)>& prepare);
};

}  // namespace vovo
