#include "navigation/ControlBar.h"

#include "core/Calendar.h"
#include "navigation/SceneMoves.h"

namespace vovo {
namespace {

constexpr int miniLook = 1;
constexpr int tabletLook = 2;
constexpr int mainWithKeyHint = 2;

/// The levels that only the collection plays have no run to move along.
bool hasRuns(Level level) {
    return level.elementary || level.number <= 4;
}

}  // namespace

ControlBar::ControlBar(MainShell& shell)
    : shell(shell),
      state(shell.state),
      clip(shell.clip.clip("con_btn_set_mc")),
      vovo_btn(clip.child("vovo_btn")),
      main_btn(clip.clip("main_btn")),
      prev_btn(clip.child("prev_btn")),
      next_btn(clip.child("next_btn")),
      play_btn(clip.child("play_btn")),
      stop_btn(clip.child("stop_btn")),
      icon_l(clip.child("icon_l")),
      icon_r(clip.child("icon_r")),
      icon_ok(clip.child("icon_ok")),
      stepName_txt(clip.text("stepName_txt")),
      volume(clip.clip("volume_bar_mc"), state),
      mainPlace(main_btn.x()),
      playPlace(play_btn.x()) {
    wiring += clip.child("close_btn").onPress([&shell] { shell.FexitApp(); });
    wiring += vovo_btn.onPress([this] { Fhome(); });
    wiring += main_btn.onPress([this] { Fmain(); });
    wiring += prev_btn.onClick([this] { Fprev(); });
    wiring += next_btn.onPress([this] { Fnext(); });
    wiring += play_btn.onPress([this] { FmoviePlay(); });
    wiring += stop_btn.onPress([this] { FmovieStop(); });
    wiring += shell.moviePlayingChanged.connect([this](bool playing) { showPlaying(playing); });
    wiring += shell.clip.onFrame(mainScene, mainFrame::startUp, [this] { startUp(); });
    wiring += shell.clip.onEveryFrame([this, &shell] {
        if (std::exchange(scene, shell.clip.currentScene()) != shell.clip.currentScene()) setUp();
    });
    // A review month's story plays the stories of three months: once it has begun, it is a run of
    // stories like the one that the step choice starts.
    wiring += shell.stage.onEnterFrame([this] {
        if (state.totalStory && prev_btn.visible()) showStoryRun();
    });
}

void ControlBar::startUp() {
    const bool tablet = state.isTablet();
    clip.gotoAndStop(tablet ? tabletLook : miniLook);
    if (!tablet) main_btn.gotoAndStop(mainWithKeyHint);
    stepName_txt.setVisible(tablet);
    clip.child("volume_bar_mc").setVisible(tablet);
    setUp();
    vovo_btn.hide();
    main_btn.hide();
}

void ControlBar::setUp() {
    const bool inStep = scene != mainScene;
    const bool beyondHome = inStep || shell.clip.currentFrame() > mainFrame::levelMenu;
    vovo_btn.setVisible(beyondHome);
    main_btn.setVisible(beyondHome);
    main_btn.setX(mainPlace);
    prev_btn.setVisible(inStep && !state.inCollectionRun());
    next_btn.setVisible(inStep && !state.inCollectionRun());
    play_btn.hide();
    stop_btn.hide();
    showHints(Hints::none);
    showTitle("");

    movePlayPair(playPlace);
    if (state.totalStory) showStoryRun();
    if (inStep && state.inCollectionRun()) {
        movePlayPair(mainPlace);
        putBackInPlaceOfHome();
    }
}

void ControlBar::showStoryRun() {
    // Stories in a row have no neighbours: the pair takes the place of the arrows.
    prev_btn.hide();
    next_btn.hide();
    icon_l.hide();
    icon_r.hide();
    movePlayPair(prev_btn.x() - prev_btn.width());
}

void ControlBar::movePlayPair(double x) {
    for (Node* part : {&play_btn, &stop_btn, &icon_ok}) part->setX(x);
}

void ControlBar::putBackInPlaceOfHome() {
    vovo_btn.hide();
    main_btn.setX(vovo_btn.x());
}

void ControlBar::showTitle(std::string_view title) {
    stepName_txt.setText(std::string(title));
    clip.child("logo_mc").setVisible(title.empty() || !stepName_txt.visible());
}

void ControlBar::showHints(Hints hints, bool left, bool right) {
    if (state.isTablet()) hints = Hints::none;
    icon_l.setVisible(hints != Hints::none && left && prev_btn.visible());
    icon_r.setVisible(hints != Hints::none && right && next_btn.visible());
    icon_ok.setVisible(hints == Hints::arrowsAndOk);
}

void ControlBar::showPlayPair() {
    play_btn.show();
    stop_btn.show();
}

void ControlBar::showPlaying(bool playing) {
    play_btn.setVisible(!playing);
    stop_btn.setVisible(playing);
}

void ControlBar::showOnlyBack() {
    for (Node* button : {&prev_btn, &next_btn, &play_btn, &stop_btn}) button->hide();
    putBackInPlaceOfHome();
}

void ControlBar::Fprev() {
    scene == toString(Scene::intro) ? Fmain() : moveAlong(-1);
}

void ControlBar::Fnext() {
    moveAlong(1);
}

void ControlBar::moveAlong(int by) {
    // A collection item has no neighbours: it would come back after one.
    if (state.totalStory || state.inCollectionRun() || !hasRuns(state.choiceLevel)) return;
    const SceneList list = sceneList(state);
    const int place = state.nowStudyNum + by;
    if (place < 1 || place > std::ssize(list)) return;
    // Only the end of the step before it leads to the goodbye song.
    if (list[place - 1] == Scene::goodbyeSong) return;
    shell.stage.sounds.stopAll();
    enterEntry(shell, list, place);
}

void ControlBar::Fhome() {
    shell.stage.sounds.stopAll();
    state.storageIng = false;
    state.choiceStoragePageNum = state.nowStoragePageNum = 1;
    if (state.inCollectionRun()) {
        if (scene == mainScene) state.storageState = StorageState::none;
        state.nowStorageIdx = 1;
    } else {
        state.vovoClicked = true;
    }
    goHome();
}

void ControlBar::goHome() {
    vovo_btn.hide();
    main_btn.hide();
    shell.clip.gotoAndPlay(mainFrame::home, mainScene);
}

void ControlBar::Fmain() {
    if (state.phonicsState) return Fhome();
    shell.stage.sounds.stopAll();
    state.storageIng = false;
    state.vovoClicked = true;
    if (state.inCollectionRun()) return goHome();
    scene == mainScene ? backOneMenu() : returnToStepChoice(shell);
}

void ControlBar::backOneMenu() {
    const int frame = shell.clip.currentFrame();
    if (frame == mainFrame::monthMenu) {
        (state.choiceLevel.isSingAndDance() ? state.singAndDanceBack : state.storyAndPlayBack) =
            true;
        return goHome();
    }
    const bool fromStepChoice = frame == mainFrame::stepChoice;
    // The day menu turns the menu month into the calendar month each time it is entered.
    if (fromStepChoice) state.choiceMonth = menuMonthOf(state.choiceMonth);
    const bool toDayMenu = fromStepChoice && state.orgType != OrgType::persnol;
    shell.clip.gotoAndStop(toDayMenu ? mainFrame::dayMenu : mainFrame::monthMenu);
}

void ControlBar::pressPlayPair(bool play) {
    showPlaying(play);
    LessonStep* step = shell.step();
    if (!step) return;
    if (step->languageTrackPlaying().has_value()) return step->setLanguageTrackPlaying(play);
    const std::optional<bool> playing = step->moviePlaying();
    // Until a movie is there nothing plays, and so nothing is paused: offering to resume would
    // make the next press pause the movie that arrives.
    showPlaying(!playing.value_or(false));
    if (playing) *playing ? step->Fstop() : step->Fplay();
}

}  // namespace vovo
