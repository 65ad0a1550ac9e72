// What the remote keys, the control bar and the widgets may ask of the running step.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/Scene.h"
#include "movie/Language.h"

namespace vovo {

class Clip;
class MainShell;
class QuestionControl;

/// A step overrides what its callers use; the rest does nothing. It is attached to its clip, whose
/// frame 1 scripts run right after its constructor, and it ends by playing the shell's timeline on.
/// The scene's key handlers are the scene's own business.
class LessonStep {
public:
    LessonStep() = default;
    LessonStep(const LessonStep&) = delete;
    virtual ~LessonStep() = default;

    /// Afterwards it plays, waits for and hears nothing. It completes in every state, and never
    /// moves the shell.
    virtual void FremoveEvent() = 0;

    // Steps that host a movie.

    /// Whether the movie's own timeline runs; nothing while there is no movie.
    virtual std::optional<bool> moviePlaying() const { return std::nullopt; }
    virtual void Fstop() {}
    virtual void Fplay() {}
    /// Whether any language's track runs, if the movie is of the older form that has such tracks.
    virtual std::optional<bool> languageTrackPlaying() const { return std::nullopt; }
    /// Plays or stops the track of `nowLan` in such a movie.
    virtual void setLanguageTrackPlaying(bool /*play*/) {}

    // Changing the language by a key.

    virtual void FchangeLan() {}
    virtual void FchangeToKor() {}
    virtual void FchangeToChi() {}
    virtual void FchangeToVie() {}
    /// A speak-along player's key 1.
    virtual void FchangeKey() {}
    /// Whether keys 2 and 3 choose Korean and Chinese now; the game takes them only in its quiz.
    virtual bool takesLanguageKeys() const { return true; }

    // Changing it by the button set. All but the first are called after `nowLan` was written.

    /// A speak-along player starts again in that language.
    virtual void FchangeLanTo(Language /*language*/) {}
    virtual void FchangeLan_na() {}
    virtual void Fchoieclan() {}
    virtual void FchangeVoice() {}
    virtual bool canChangeLan() const { return true; }

    // Steps that go through a list of items.

    virtual void FprevQues() {}
    virtual void FnextQues() {}
    /// Pauses or resumes; false if the step cannot pause, and the caller then changes nothing.
    virtual bool Fmp3StopAndPlay() { return false; }
    virtual void FchangeRepeatNum() {}
    virtual void FplayNumEvent() {}
    virtual QuestionControl* questionControl() { return nullptr; }

    /// In the conversation's host, the scene that takes the keys, while there is one.
    virtual LessonStep* conversation() { return nullptr; }

    Language nowLan = Language::eng;
    /// A speak-along player's movie runs.
    bool playIng = false;
};

/// The artwork of a step, and how to make the code behind it.
struct StepKind {
    std::string symbol;
    std::function<std::unique_ptr<LessonStep>(MainShell&, Clip&)> make;
};

/// The steps, by their scene.
using StepCatalog = std::map<Scene, StepKind>;

/// The step that `Step(shell, clip, variant)` makes. `variant` is a constant that names its symbol.
template <typename Step, typename Variant>
StepKind stepKind(const Variant& variant) {
    return {std::string(variant.symbol), [&variant](MainShell& shell, Clip& clip) {
                return std::make_unique<Step>(shell, clip, variant);
            }};
}

/// The same for a step that has no variants, and names its symbol itself.
template <typename Step>
StepKind stepKind() {
    return {std::string(Step::symbol),
            [](MainShell& shell, Clip& clip) { return std::make_unique<Step>(shell, clip); }};
}

}  // namespace vovo
