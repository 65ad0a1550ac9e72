/*
 * Runs an exercise sentence by sentence. The drill frame reads the list and stops the clip; Fnext
 * then clears the last answer and starts the playing cycle, which asks for the sound through
 * `playDue`. Once that request finishes, the question goes on the board. The board's answer starts
 * an effect, and the effect's end leads to the next exercise or lets the shell's clip play on.
 */
#include "steps/drills/ExerciseDrill.h"

#include "steps/common/HalfListSplit.h"
#include "steps/common/StepEnd.h"

namespace vovo {
namespace {

constexpr int drillFrame = 10;

// Collects the choices at one position of the week's lists. A language whose list is too short
// keeps an empty string.
PerLanguage<std::string> choicesOf(const XmlElement& week, std::size_t index) {
    PerLanguage<std::string> choices;
    for (const Language language : allLanguages) {
        const auto list = week.all(fmt::format("{}_exam", toString(language)));
        if (index < list.size()) choices[language] = list[index]->text;
    }
    std::erase(choices.chi, ' ');
    return choices;
}

}  // namespace

ExerciseDrill::ExerciseDrill(MainShell& shell, Clip& clip, const ExerciseVariant& variant)
    : shell(shell),
      clip(clip),
      variant(variant),
      controls(clip, shell.state, *this),
      failedSound(shell),
      board(variant.makeBoard(clip)),
      page_mc(clip.clip("page_mc")),
      effect_mc(clip.clip("effect_mc")) {
    wiring += clip.onFrame(drillFrame, [this] { FloadMovieInfor(); });
    wiring += endOnLastFrame(shell, clip);
    wiring += controls.cycle.playDue.connect([this] { FloadSound(); });
    wiring += clip.child("native_btn").onClick([this] { FnativeSnd(); });
    wiring += board->answered.connect([this](bool right) { judge(right); });
}

std::vector<ExerciseDrill::Exercise> ExerciseDrill::readExercises() const {
    const int week = shell.state.choiceWeekNum;
    const auto weeks = shell.weekData.holder(std::nullopt, halfOfWeek(week)).all(variant.family);
    const HalfList half = chosenHalf(shell.state, shell.weekData, variant.family);
    std::vector<Exercise> list;
    for (const LessonItem& item : half.items) {
        list.push_back({exerciseSentence(shell.state, item),
                        choicesOf(*weeks[weekInHalf(week)], half.start_idx_num + list.size())});
    }
    return list;
}

void ExerciseDrill::FloadMovieInfor() {
    shell.stage.load.textDecoding = TextDecoding::systemCodePage;
    exercises = readExercises();
    // With nothing to practise the clip is not stopped and plays on towards its last frame.
    if (exercises.empty()) return;
    clip.stop();
    Fnext();
}

void ExerciseDrill::Fnext() {
    // An effect that the learner has cut short must not move on a second time.
    effectEnd.cancel();
    effect_mc.reset();
    // The old choices take no more answers while the next sound loads.
    board->withdraw();
    asked = false;
    page_mc.show(nowNum + 1, exercises.size());
    controls.playAfresh();
}

void ExerciseDrill::FloadSound() {
    failedSound.end();
    controls.cycle.FloadSound(exercises[nowNum].sentence.sound[nowLan],
                              [this](bool loaded) { FloadSoundComplete(loaded); });
}

void ExerciseDrill::FloadSoundComplete(bool loaded) {
    if (!loaded && !variant.dictated) failedSound.begin();
    // A dictation sets its question afresh after each load, even a failed one, unless an answer's
    // effect is still on. Other exercises ask once, and only when the sound has loaded, so a
    // replay does not disturb the learner's work.
    if (variant.dictated ? !effectEnd : loaded && !asked) {
        canMove = true;
        asked = true;
        const Exercise& exercise = exercises[nowNum];
        board->Fquestion(exercise.sentence.text[nowLan], exercise.choices[nowLan], nowLan);
    }
    variant.dictated ? controls.cycle.playBackToBack() : controls.cycle.play();
}

void ExerciseDrill::FnativeSnd() {
    // Listening again to a dictation gives the full number of repeats, elsewhere a single play.
    controls.cycle.listenAgain(variant.dictated ? controls.repeatCount.totalRepeatNum() : 1);
}

void ExerciseDrill::judge(bool right) {
    right ? effect_mc.praise() : effect_mc.wrong();
    // While this connection lasts it also marks the question as answered, which FloadSoundComplete
    // checks.
    effectEnd = effect_mc.clip.on("effect_end", [this] { Feffect_end(); });
}

void ExerciseDrill::Feffect_end() {
    // With five exercises, `nowNum` 3 still moves on, and 4 ends the drill.
    if (nowNum + 1 < std::ssize(exercises)) return FnextQues();
    effectEnd.cancel();
    shell.clip.play();
}

void ExerciseDrill::skip(int by) {
    if (!canMove) return;
    // Comes before the range check, so a dictation falls silent even when there is no exercise in
    // that direction.
    if (variant.dictated) shell.stage.sounds.stopAll();
    if (nowNum + by < 0 || nowNum + by >= std::ssize(exercises)) return;
    nowNum += by;
    by > 0 ? controls.winStar() : controls.restStars();
    // A row of blocks under the new page number would read as the new sentence.
    if (nowLan == Language::chi) board->clear();
    Fnext();
}

bool ExerciseDrill::Fmp3StopAndPlay() {
    controls.cycle.setPaused(!controls.cycle.isPaused());
    return true;
}

void ExerciseDrill::Fchoieclan() {
    if (exercises.empty()) return;
    shell.stage.sounds.stopAll();
    // `nowNum` is unchanged, so the same exercise starts over in the new language.
    Fnext();
}

void ExerciseDrill::FremoveEvent() {
    clip.stop();
    // With the list empty, skip cannot move and Fchoieclan returns at once, so neither restarts
    // the drill.
    exercises.clear();
    effectEnd.cancel();
    board->withdraw();
    controls.cycle.stop();
    controls.restStars();
}

}  // namespace vovo
