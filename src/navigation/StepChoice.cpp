/*
 * Runs the step-choice screen: it resets what an earlier choice left in the session state, then
 * either enters a scene at once or waits for a box, a button or a key. Choosing a step or a run
 * settles dayPartStr, playOnePartState and nowStudyNum before the shell's clip moves. chooseOne
 * prepares a single step, and startRun enters a run at its first entry.
 */
#include "navigation/StepChoice.h"

#include "navigation/MenuLook.h"
#include "navigation/SceneMoves.h"

namespace vovo {

StepChoice::StepChoice(MainShell& shell, ControlBar& bar, int& choiceStudyBoxNum)
    : shell(shell),
      state(shell.state),
      bar(bar),
      choiceStudyBoxNum(choiceStudyBoxNum),
      panel(shell.clip.clip("choice_step_set_mc")),
      boxes(panel, state, [this](int box) { FgoChoiceStudyA(box); }),
      popups(panel, shell),
      options(shell.clip, state) {
    shell.clip.stop();
    state.reviewChoice = ReviewChoice::none;
    state.choice_Ani_Dance = AniDance::none;
    state.totalStory = false;
    shell.sessionLog.FsaveTotalStudyTime();

    boxes.FsetStudyBox(choiceStudyBoxNum);
    wireRunButtons();
    showLabelsIn(panel, state.choiceLan);
    hideKeyHintsOnTablet(panel, state);

    // The first two cases skip the choice, so keys are held only in the last. A collection run
    // counts its stored step in the total list, hence the study type is set before chooseOne reads
    // it.
    if (state.inCollectionRun()) {
        state.studyType = StudyType::total;
        enterScene(shell, chooseOne(state.storage_nowStudyNum));
    } else if (state.phonicsState) {
        enterScene(shell, Scene::words);
    } else {
        keys = shell.stage.keys.hold("FchoiceStudy", [this](int code) { FchoiceStudy(code); });
    }
}

void StepChoice::wireRunButtons() {
    struct RunButton {
        const char* button;
        const char* keyHint;
        void (StepChoice::*start)();
    };
    // Static, because the press handlers keep a reference to its rows beyond this call.
    static constexpr auto all = std::to_array<RunButton>({
        {"allplay_btn", "icon_1", &StepChoice::FgoAllStudy},
        {"play_set_mc_1.allplay_btn", "play_set_mc_1.icon_1", &StepChoice::FgoAllStudy},
        {"play_set_mc_1.musical_btn", "play_set_mc_1.icon_2", &StepChoice::FgoMusical1},
        {"play_set_mc_1.act_btn", "play_set_mc_1.icon_3", &StepChoice::FgoAct1},
        {"all_story_btn", "icon_5", &StepChoice::FallMusical},
    });
    for (const RunButton& run : all) {
        // A button that the panel lacks is passed over; the key hint is fetched without such a
        // test and has to be there with its button.
        Clip* button = panel.find<Clip>(run.button);
        if (!button) continue;
        button->setVisible(!state.total_state);
        panel.child(run.keyHint).setVisible(!state.total_state);
        wiring += button->onPress([this, &run] { (this->*run.start)(); });
    }
}

void StepChoice::FchoiceStudy(int code) {
    shell.clip.text("key_txt").setText(std::to_string(code));
    const CourseKind course = courseOf(state.choiceLevel);
    switch (code) {
        case key::menu: return bar.Fmain();
        case key::backspace: return bar.Fhome();
        case key::digit(1): return FgoAllStudy();
        // Only the story-and-play course has these runs, and buttons for them.
        case key::digit(2):
            if (course == CourseKind::storyAndPlay) FgoMusical1();
            return;
        case key::digit(3):
            if (course == CourseKind::storyAndPlay) FgoAct1();
            return;
        case key::digit(5):
            if (course == CourseKind::storyAndPlay) FallMusical();
            return;
        case key::digit(4): return options.chooseLanguage(Language::eng);
        case key::digit(7): return options.chooseLanguage(Language::kor);
        case key::digit(8): return options.chooseLanguage(Language::chi);
        case key::digit(6): return options.chooseCaptions(true);
        case key::digit(9): return options.chooseCaptions(false);
        // Enter starts the focused step without asking through a popup, so an open review choice
        // is settled first.
        case key::enter:
            reviewEverythingUnlessChosen(state);
            return enterScene(shell, chooseOne(choiceStudyBoxNum));
        default:
            choiceStudyBoxNum = boxAfterKey(choiceStudyBoxNum, boxes.len(), code);
            boxes.FsetStudyBox(choiceStudyBoxNum);
    }
}

// In the story-and-play total, step 3 gives place 4, which is list[3], storyWords; in a list
// without the intro, step and place are equal. dayPartStr is set first because sceneList reads it.
Scene StepChoice::chooseOne(int step) {
    state.dayPartStr = dayPartOf(state.studyType);
    state.playOnePartState = true;
    const SceneList list = sceneList(state);
    state.nowStudyNum = placeOfStep(list, step);
    const Scene scene = list[state.nowStudyNum - 1];
    shell.sessionLog.FclickOnePart(toString(scene));
    return scene;
}

// The keys are let go first, so that they do not act behind a popup. When askAbout returns true,
// the scene is not entered here.
void StepChoice::FgoChoiceStudyA(int box) {
    keys.cancel();
    const Scene scene = chooseOne(box);
    if (!popups.askAbout(scene)) enterScene(shell, scene);
}

void StepChoice::FgoAllStudy() {
    state.reviewChoice = ReviewChoice::ALL;
    shell.sessionLog.FclickAllPlay();
    startRun(dayPartOf(state.studyType), false);
}

void StepChoice::FgoMusical1() {
    startRun(DayPart::Total_part_1_Ary, false);
    shell.sessionLog.FgoMusical1();
}

void StepChoice::FgoAct1() {
    startRun(DayPart::Total_part_2_Ary, false);
    shell.sessionLog.FgoAct1();
}

// The run counts as one part, so arrows that need a whole run have no effect in the story scene.
void StepChoice::FallMusical() {
    state.totalStory = true;
    startRun(DayPart::MusicalOnly, true);
    shell.sessionLog.FallMusical();
}

// The part is stored before the list is read from the state. Place 1 counts entries and not steps,
// so a list that begins with the intro starts with it.
void StepChoice::startRun(DayPart part, bool onePart) {
    state.dayPartStr = part;
    state.playOnePartState = onePart;
    enterEntry(shell, sceneList(state), 1);
}

}  // namespace vovo
