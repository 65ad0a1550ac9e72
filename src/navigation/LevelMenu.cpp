#include "navigation/LevelMenu.h"

#include <algorithm>

#include "navigation/MenuLook.h"

namespace vovo {
namespace {

constexpr int kindergartenLevels = 4;
constexpr int allLevels = 10;
constexpr int guideCount = 3;

int faceOf(GradeType grade) {
    return static_cast<int>(grade) + 1;
}

}  // namespace

LevelMenu::LevelMenu(MainShell& shell, ControlBar& bar, Memory& memory, const CourseTitles& titles)
    : shell(shell),
      state(shell.state),
      bar(bar),
      memory(memory),
      choice_step_mc(shell.clip.clip("choice_step_mc")),
      bg_mc(shell.clip.clip("bg_mc")),
      first_btn(shell.clip.child("first_btn")),
      s_vovo_btn(shell.clip.child("s_vovo_btn")),
      popup(shell.clip.clip("lan_choice_mc"), state),
      guides(shell),
      collection(shell, titles, memory.thumnailAry),
      phonics(shell, first_btn),
      keys(
          shell.stage.keys.hold("FchoiceLevel_key", [this](int code) { FchoiceLevel_key(code); })) {
    shell.clip.stop();
    // A classroom's device opens every month of the kindergarten course, whatever the login said.
    if (state.productType == ProductType::BtoB_device) {
        std::erase_if(state.level_limit, [](const auto& limit) { return !limit.first.elementary; });
    }
    state.stepEle_sub_num = 0;

    setUpCoursePanel();
    wirePanels();
    FsetTitleLan();
    // On the remote's device the highlight shows where the arrows and Enter stand. On the first
    // entry that is Korean and level 1. A later entry keeps the focus of the visit before, so
    // highlighting Korean and level 1 again would let Enter choose a level that is not the one
    // shown: the kept focus is highlighted instead.
    if (!state.isTablet()) FallReset();
    showPanelsForReturn();
    if (state.phonicsState) {
        // Back from a unit: its level's units again.
        openPhonics();
        phonics.Fphonics_level(state.phonics_choice_level);
    }
    state.phonicsWordsAry.clear();
}

void LevelMenu::setUpCoursePanel() {
    choice_step_mc.gotoAndStop(faceOf(state.gradeType));
    choice_step_mc.clip("down_btn_set_mc").gotoAndStop(state.phonicsShowMode ? 1 : 2);
    hideKeyHintsOnTablet(choice_step_mc, state);
    for (int number = 1; number <= allLevels; ++number) {
        const Level level{number, number > kindergartenLevels};
        if (Node* button = choice_step_mc.find(fmt::format("step_{}_mc", number))) {
            wiring += button->onPress([this, level] { FgoStep(level); });
        }
    }
    for (int guide = 1; guide <= guideCount; ++guide) {
        Node& button = choice_step_mc.child(fmt::format("guide_step_{}_btn", guide));
        wiring += button.onPress([this, guide] { guides.FguideLoadEnd(guide); });
    }
}

void LevelMenu::wirePanels() {
    hideKeyHintsOnTablet(bg_mc, state);
    for (int number = 1; number <= kindergartenLevels; ++number) {
        Node& button = numbered(bg_mc, "level", number);
        wiring += button.onPress([this, number] { FchoiceLevel({number}); });
    }
    for (const auto& [name, part] : {std::pair("song_st_btn", StorageState::song),
                                     std::pair("with_dance_btn", StorageState::dance)}) {
        if (Node* button = choice_step_mc.find(fmt::format("down_btn_set_mc.{}", name))) {
            wiring += button->onPress([this, collection = part] { openCollection(collection); });
        }
    }
    if (Node* button = choice_step_mc.find("down_btn_set_mc.phonics_btn")) {
        wiring += button->onPress([this] { openPhonics(); });
    }
    wiring += first_btn.onClick([this] { FfirstPop(); });
    wiring += s_vovo_btn.onPress([this] { Fs_vovo(); });
    wiring += popup.chosen.connect([this] {
        FsetTitleLan();
        first_btn.show();
        choice_step_mc.show();
    });
    wiring += guides.opened.connect([this] {
        // Closing the guide brings back the course panel, which the list would lie over.
        collection.hide();
        showBackground(false);
        choice_step_mc.hide();
    });
    wiring += guides.closed.connect([this] {
        showBackground(true);
        choice_step_mc.show();
    });
}

void LevelMenu::showPanelsForReturn() {
    const int lastLevel = state.choiceLevel.elementary ? 0 : state.choiceLevel.number;
    const bool byHomeButton = std::exchange(state.vovoClicked, false);
    const bool fromStories = std::exchange(state.storyAndPlayBack, false);
    const bool fromSongs = std::exchange(state.singAndDanceBack, false);

    if (lastLevel > 0 || byHomeButton || fromStories || fromSongs) popup.hide();
    first_btn.setVisible(!popup.isShown());
    showBackButton(memory.backButtonShown || lastLevel > 0);
    showBackground(memory.backgroundShown || lastLevel > 1);
    bar.main_btn.hide();
    bar.vovo_btn.setVisible(fromStories && !fromSongs);

    if (state.inCollectionRun()) {
        // Back from an item: the same list again, on the page that was left.
        const StorageState part = std::exchange(state.storageState, StorageState::none);
        first_btn.hide();
        choice_step_mc.hide();
        bg_mc.hide();
        collection.FsindAndDance(part);
    }
}

void LevelMenu::showBackground(bool show) {
    memory.backgroundShown = show;
    bg_mc.setVisible(show);
}

void LevelMenu::showBackButton(bool show) {
    memory.backButtonShown = show;
    s_vovo_btn.setVisible(show);
}

void LevelMenu::FfirstPop() {
    popup.show();
    first_btn.hide();
    bar.vovo_btn.hide();
}

void LevelMenu::FsetTitleLan() {
    showLabelsIn(*choice_step_mc.parent(), state.choiceLan);
}

void LevelMenu::FgoStep(Level level) {
    showBackButton(false);
    FchoiceLevel(level);
}

void LevelMenu::FchoiceLevel(Level level) {
    keys.cancel();
    state.choiceLevel = level;
    shell.clip.play();
}

void LevelMenu::Fs_vovo() {
    if (collection.isShown()) {
        collection.close();
    } else {
        showBackButton(false);
    }
    choice_step_mc.show();
    first_btn.show();
}

void LevelMenu::openPhonics() {
    // It would peek out beside the popup, where it has nothing to go back to.
    showBackButton(false);
    phonics.Fphonics();
}

void LevelMenu::openCollection(StorageState part) {
    state.rootFolader = state.rootFolader_ori;
    // Auto-play goes on from an item that has ended only on the way back from it: a list that the
    // learner opens waits for a choice.
    state.storageIng = false;
    // It would cover the list's title; the language button brings it back after the list.
    popup.hide();
    choice_step_mc.hide();
    showBackButton(true);
    first_btn.hide();
    bar.main_btn.hide();
    bar.vovo_btn.hide();
    bg_mc.hide();
    collection.FsindAndDance(part);
}

void LevelMenu::FchoiceLevel_key(int code) {
    // The panels behind the phonics popup wait for it; Back works as its close button.
    if (phonics.isShown()) {
        if (key::isBack(code)) phonics.Fphonics_close();
        return;
    }
    if (const auto digit = key::digitOf(code)) return takeDigit(*digit);
    switch (code) {
        case key::menu:
        case key::backspace: return takeBackKey();
        case key::left: return moveFocus(-1);
        case key::right: return moveFocus(1);
        case key::up:
            if (collection.isShown())
                return collection.FmoveStorageListFocus(Collection::Direction::up);
            return guides.scroll(-1);
        case key::down:
            if (collection.isShown()) {
                return collection.FmoveStorageListFocus(Collection::Direction::down);
            }
            return guides.scroll(1);
        case key::enter:
            if (popup.isShown()) return;
            if (collection.isShown()) return collection.startFocused();
            if (showsKindergarten()) FchoiceLevel({memory.nowFocusLevel});
            return;
        default: return;
    }
}

void LevelMenu::takeBackKey() {
    if (guides.isShown()) {
        guides.FguideClose();
    } else if (collection.isShown()) {
        collection.hide();
        choice_step_mc.show();
    } else if (!choice_step_mc.visible()) {
        choice_step_mc.show();
    } else {
        popup.show();
    }
}

void LevelMenu::takeDigit(int digit) {
    if (digit == 0) return;
    if (digit >= 7) {
        if (digit < 9 || state.gradeType == GradeType::KIDS) guides.FguideLoadEnd(digit - 6);
    } else if (popup.isShown()) {
        if (digit <= LanguagePopup::places) popup.choose(digit);
    } else if (digit == 5 || digit == 6) {
        if (choice_step_mc.visible())
            openCollection(digit == 5 ? StorageState::song : StorageState::dance);
    } else if (!choice_step_mc.visible() && collection.isShown()) {
        takeCollectionDigit(digit);
    } else if (digit <= (choice_step_mc.visible() ? kindergartenLevels : 3) &&
               showsKindergarten()) {
        FchoiceLevel({digit});
    }
}

bool LevelMenu::showsKindergarten() const {
    // An account of the elementary course sees no kindergarten level to choose.
    return bg_mc.visible() || state.gradeType != GradeType::JUNIOR;
}

void LevelMenu::takeCollectionDigit(int digit) {
    switch (digit) {
        case 1: return collection.FstoragePrevPage();
        case 2: return collection.FautoCon();
        case 3: return collection.FstorageNextPage();
        default: return;
    }
}

void LevelMenu::moveFocus(int by) {
    if (!popup.isShown() && collection.isShown()) {
        collection.FmoveStorageListFocus(by < 0 ? Collection::Direction::left
                                                : Collection::Direction::right);
    } else if (popup.isShown()) {
        memory.nowFocusLan = std::clamp(memory.nowFocusLan + by, 1, LanguagePopup::places);
    } else {
        memory.nowFocusLevel = std::clamp(memory.nowFocusLevel + by, 1, kindergartenLevels);
    }
    FallReset();
}

void LevelMenu::FallReset() {
    popup.highlight(memory.nowFocusLan);
    for (int number = 1; number <= kindergartenLevels; ++number) {
        const bool focused = number == memory.nowFocusLevel;
        numbered(bg_mc, "level", number).gotoAndStop(focused ? 2 : 1);
        if (Node* ring = choice_step_mc.find(fmt::format("focus_{}", number))) {
            ring->setVisible(focused);
        }
    }
}

}  // namespace vovo
