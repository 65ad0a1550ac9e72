/*
 * Turns the remote's key codes into calls on the control bar and on the shell's current step, as a
 * constant table with one row per scene lays down. On every frame of the shell's clip the old
 * handler is dropped and the one for that scene and frame, if there is one, is held. Main-frame
 * keys are tried as back, arrow, Enter and digit in that order, and the last two need a step.
 * Scenes without a row get no keys here.
 */
#include "navigation/SceneKeys.h"

#include "core/widgets/QuestionControl.h"
#include "navigation/SceneMoves.h"

namespace vovo {

/// The keys of one scene's main frame.
struct KeyRow {
    // inWholeRun lets the arrow act only while playOnePartState is false, so a step played alone
    // is not left that way.
    enum class Arrow { never, inWholeRun, always };
    enum class Enter {
        movieAlone,
        movieAndBar,
        storyAndBar,
        flipSpeakAlong,
        askSpeakAlong,
        item,
        itemAndControl,
    };
    /// What the keys 1 to 6 ask of the step.
    using Digits = std::array<void (LessonStep::*)(), 6>;

    Scene scene;
    /// The number in the names of its handlers.
    int k;
    Enter enter;
    // A null entry leaves its digit without effect; a row that gives no digits has six of them.
    Digits digits{};
    Arrow left = Arrow::inWholeRun;
    Arrow right = Arrow::inWholeRun;
};

namespace {

using enum KeyRow::Arrow;
using enum KeyRow::Enter;
using Step = LessonStep;

constexpr KeyRow::Digits languageKeysAnd(void (Step::*four)(), void (Step::*five)(),
                                         void (Step::*six)()) {
    return {&Step::FchangeLan, &Step::FchangeToKor, &Step::FchangeToChi, four, five, six};
}

constexpr KeyRow::Digits speakAlong{&Step::FchangeKey, &Step::FchangeToKor, &Step::FchangeToChi};
constexpr auto video = languageKeysAnd(nullptr, nullptr, nullptr);
constexpr auto cards = languageKeysAnd(&Step::FprevQues, nullptr, &Step::FnextQues);
constexpr auto lines = languageKeysAnd(&Step::FprevQues, &Step::FchangeRepeatNum, &Step::FnextQues);
constexpr auto talk = languageKeysAnd(&Step::FchangeToVie, nullptr, &Step::FnextQues);
constexpr auto quiz = languageKeysAnd(&Step::FprevQues, &Step::FplayNumEvent, &Step::FnextQues);

// Some rows override the default arrows: conversation lets Right move on even when played alone,
// singAndDance and goodbyeSong never move right, and level1StorySong never moves left.
constexpr auto keyTable = std::to_array<KeyRow>({
    {Scene::intro, 0, movieAlone, {}, always, always},
    {Scene::themeSong, 1, movieAndBar, video, always, always},
    {Scene::musicalStory, 4, storyAndBar, video},
    {Scene::storyWords, 2, item, cards},
    {Scene::rolePlay, 6, flipSpeakAlong, speakAlong},
    {Scene::storySong, 5, movieAndBar, video},
    {Scene::phonics, 7, movieAndBar},
    {Scene::patternPractice, 3, itemAndControl, lines},
    {Scene::conversation, 8, item, talk, inWholeRun, always},
    {Scene::game, 9, item, quiz},
    {Scene::singAndDance, 10, movieAndBar, video, inWholeRun, never},
    {Scene::level1StorySong, 11, movieAndBar, video, never, inWholeRun},
    {Scene::storyChant, 12, movieAndBar, video},
    {Scene::songPlay, 13, askSpeakAlong, speakAlong},
    {Scene::word, 14, item, cards},
    {Scene::wordChant, 15, movieAndBar, video},
    {Scene::wordAndDance, 20, movieAndBar, video},
    {Scene::wordPlay, 16, askSpeakAlong, speakAlong},
    {Scene::level1Game, 17, item, quiz},
    {Scene::level1SingAndDance, 18, movieAndBar, video},
    {Scene::goodbyeSong, 19, movieAndBar, video, inWholeRun, never},
});

bool acts(KeyRow::Arrow arrow, const SessionState& state) {
    return arrow == always || (arrow == inWholeRun && !state.playOnePartState);
}

}  // namespace

// A code other than Left is judged as Right, so the caller must first make sure that it is one of
// the two.
bool arrowMoves(Scene scene, int code, const SessionState& state) {
    const auto row = std::ranges::find(keyTable, scene, &KeyRow::scene);
    if (row == keyTable.end()) return false;
    return acts(code == key::left ? row->left : row->right, state);
}

SceneKeys::SceneKeys(MainShell& shell, ControlBar& controlBar)
    : shell(shell),
      controlBar(controlBar),
      following(shell.clip.onEveryFrame([this] { followTimeline(); })) {
    for (const KeyRow& row : keyTable) {
        frames[static_cast<std::size_t>(row.scene)] = framesOf(shell.clip, row.scene);
    }
}

// The handler is dropped before the look-up, so a frame that takes no keys also ends those of the
// frame before. An unknown scene name matches no row.
void SceneKeys::followTimeline() {
    installed.cancel();
    const auto row =
        std::ranges::find(keyTable, fromString<Scene>(shell.clip.currentScene()), &KeyRow::scene);
    if (row == keyTable.end()) return;

    const SceneFrames& at = frames[static_cast<std::size_t>(row->scene)];
    const int frame = shell.clip.currentFrame();
    const std::string name = fmt::format("FstudyKey{}", row->k);
    if (at.keys <= frame && frame < at.end) {
        installed = shell.stage.keys.hold(at.title ? name + "_m" : name,
                                          [this, row](int code) { mainKey(*row, code); });
    } else if (frame == at.title) {
        installed = shell.stage.keys.hold(name + "_p", [this](int code) { titleKey(code); });
    }
}

void SceneKeys::titleKey(int code) {
    if (key::isBack(code)) controlBar.Fmain();
    if (code == key::left) controlBar.Fprev();
    if (code == key::right) controlBar.Fnext();
    if (code == key::enter) skipTitle(shell);
}

void SceneKeys::mainKey(const KeyRow& row, int code) {
    if (key::isBack(code)) return controlBar.Fmain();
    if ((code == key::left || code == key::right) && arrowMoves(row.scene, code, shell.state)) {
        return code == key::left ? controlBar.Fprev() : controlBar.Fnext();
    }

    LessonStep* step = shell.step();
    if (step && row.scene == Scene::conversation) step = step->conversation();
    if (!step) return;
    if (code == key::enter) return pauseOrResume(row, *step);

    const int digit = key::digitOf(code).value_or(0);
    // 0 stands for a code that is no digit, and 7 is past the six entries; both end here, before
    // the array is indexed with digit - 1.
    if (digit < 1 || digit > std::ssize(row.digits)) return;
    if ((digit == 2 || digit == 3) && !step->takesLanguageKeys()) return;
    if (const auto operation = row.digits[digit - 1]) (step->*operation)();
}

void SceneKeys::pauseOrResume(const KeyRow& row, LessonStep& step) {
    switch (row.enter) {
        case movieAlone:
            if (const auto playing = step.moviePlaying()) *playing ? step.Fstop() : step.Fplay();
            break;
        case movieAndBar: toggleMovie(step, step.moviePlaying()); break;
        case storyAndBar: {
            // A paused track still counts as a track: the movie decides only when there is no
            // track at all.
            const std::optional<bool> track = step.languageTrackPlaying();
            toggleMovie(step, track.has_value() ? track : step.moviePlaying());
            break;
        }
        case flipSpeakAlong:
            // The flag is flipped before the call and its old value picks the operation: true
            // becomes false and Fstop runs. The askSpeakAlong case only reads the flag.
            std::exchange(step.playIng, !step.playIng) ? step.Fstop() : step.Fplay();
            break;
        case askSpeakAlong: step.playIng ? step.Fstop() : step.Fplay(); break;
        case item: step.Fmp3StopAndPlay(); break;
        case itemAndControl:
            // The step is toggled even when it has no control, since its call comes first in the
            // condition; its result then decides whether the control's paused look flips too.
            if (QuestionControl* control = step.questionControl();
                step.Fmp3StopAndPlay() && control) {
                control->showPaused(!control->showsPaused());
            }
            break;
    }
}

// `playing` holds the state from before the call, so a running movie is stopped and the bar is
// then told false. Without a value neither the step nor the bar is touched.
void SceneKeys::toggleMovie(LessonStep& step, std::optional<bool> playing) {
    if (!playing.has_value()) return;
    *playing ? step.Fstop() : step.Fplay();
    controlBar.showPlaying(!*playing);
}

}  // namespace vovo
