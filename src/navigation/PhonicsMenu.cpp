/*
 * Leads the phonics popup from its level frame to its unit frame and plays the chosen unit's
 * movie. FphonicsChoiceUnit and FphonicsStart put the unit and its words into the session state
 * before FloadMovie starts; when the movie is over, FmovieComplete plays the main timeline on. The
 * presses of the current frame are held in choices, which is emptied and filled again at each
 * change of frame, while wiring keeps the close button for the whole visit.
 */
#include "navigation/PhonicsMenu.h"

#include "navigation/MenuLook.h"
#include "navigation/PhonicsUnits.h"

namespace vovo {
namespace {

namespace popupFrame {
constexpr int levels = 1;
constexpr int units = 2;
}  // namespace popupFrame

/// The words of every unit, a line for each, level after level.
std::vector<std::string> readUnitTexts(const Library& art) {
    std::vector<std::string> texts;
    for (const std::string& line : art.lines("data/phonics_words.txt")) {
        if (!trimmed(line).empty() && !line.starts_with('#')) texts.push_back(trimmed(line));
    }
    // The count must match exactly, because FphonicsUnit finds a unit's words by position alone:
    // one missing line would shift all units after it.
    if (texts.size() != phonicsLevels * phonicsUnits) {
        throw ArtError(fmt::format("data/phonics_words.txt has {} units, not {}", texts.size(),
                                   phonicsLevels * phonicsUnits));
    }
    return texts;
}

}  // namespace

PhonicsMenu::PhonicsMenu(MainShell& shell, Node& first_btn)
    : shell(shell),
      state(shell.state),
      first_btn(first_btn),
      phonics_pop_mc(shell.clip.clip("phonics_pop_mc")),
      black_btn(phonics_pop_mc.child("black_btn")),
      loading_mc(phonics_pop_mc.clip("loading_mc")),
      unitTexts(readUnitTexts(*shell.stage.art)),
      pack(shell),
      loader(shell.movies, phonics_pop_mc.clip("movie_loader_mc")) {
    phonics_pop_mc.hide();
    hideLoading();
    wiring += phonics_pop_mc.child("exit_btn").onPress([this] { Fphonics_close(); });
}

void PhonicsMenu::Fphonics() {
    // Runs at each opening, also on the way back from the units; the pack ignores the call while
    // it is busy.
    if (!state.isWindows()) pack.FcheckPhonicsFile();
    phonics_pop_mc.show();
    phonics_pop_mc.gotoAndStop(popupFrame::levels);
    first_btn.hide();
    wireLevels();
}

void PhonicsMenu::wireLevels() {
    showLabelsIn(phonics_pop_mc, state.choiceLan);
    // Without this, coming back from the units would leave the old presses connected beside the
    // new ones.
    choices.cancel();
    for (int level = 1; level <= phonicsLevels; ++level) {
        choices += numbered(phonics_pop_mc, "level", level).onPress([this, level] {
            Fphonics_level(level);
        });
    }
}

void PhonicsMenu::Fphonics_level(int level) {
    // The limits also keep the line number in FphonicsUnit inside unitTexts.
    if (level < 1 || level > phonicsLevels) return;
    state.phonics_choice_level = level;
    phonics_pop_mc.gotoAndStop(popupFrame::units);
    FphonicsUnit();
}

void PhonicsMenu::FphonicsUnit() {
    showLabelsIn(phonics_pop_mc, state.choiceLan);
    choices.cancel();
    choices += phonics_pop_mc.child("back_btn").onPress([this] { FphonicsBack(); });
    Clip& phonics_set_mc = phonics_pop_mc.clip("phonics_set_mc");
    phonics_set_mc.gotoAndStop(state.phonics_choice_level);
    for (int unit = 1; unit <= phonicsUnits; ++unit) {
        // Units lie level after level, counted from 0: level 2, unit 3 is line phonicsUnits + 2.
        const std::size_t line = (state.phonics_choice_level - 1) * phonicsUnits + unit - 1;
        phonics_set_mc.text(fmt::format("txt_{}", unit)).setText(unitTexts.at(line));
        choices += numbered(phonics_set_mc, "btn", unit).onPress([this, unit] {
            FphonicsChoiceUnit(unit);
        });
    }
}

void PhonicsMenu::FphonicsBack() {
    phonics_pop_mc.gotoAndStop(popupFrame::levels);
    Fphonics();
}

void PhonicsMenu::FphonicsChoiceUnit(int unit) {
    // One movie at a time: a press is ignored while another loads or plays.
    if (loader.movie() || loader.isLoading()) return;
    state.phonicsChoiceNum = unit;
    // The words are read back from the field that FphonicsUnit filled.
    FphonicsStart(phonics_pop_mc.text(fmt::format("phonics_set_mc.txt_{}", unit)).text());
}

void PhonicsMenu::FphonicsStart(const std::string& words) {
    state.phonicsState = true;
    state.phonicsWordsAry = phonicsWords(words);
    FloadMovie(phonicsMoviePath(state, state.phonics_choice_level, state.phonicsChoiceNum));
}

void PhonicsMenu::FloadMovie(const std::string& path) {
    // A movie that cannot be read leaves the unit choice as it was.
    loader.load(
        path, state.isWindows() ? loading_mc.Floading() : Loader::Progress{},
        [this](bool /*readable*/) { hideLoading(); }, [this] { FmovieComplete(); });
    // Both stay up until the load's first callback hides them, whether or not the movie was
    // readable.
    black_btn.show();
    loading_mc.show();
}

void PhonicsMenu::hideLoading() {
    black_btn.hide();
    loading_mc.hide();
}

void PhonicsMenu::FmovieComplete() {
    FremoveEvent();
    Clip& black_wall_mc = shell.clip.clip("black_wall_mc");
    black_wall_mc.show();
    black_wall_mc.child("black_in").hide();
    // A phonics unit belongs to no course month, so the first level, month and week stand in. The
    // month menu sees phonicsState and plays on without asking.
    state.choiceLevel = Level{1};
    state.choiceMonth = 1;
    state.choiceWeekNum = 1;
    shell.music.stop();
    shell.stage.sounds.stopAll();
    shell.clip.play();
}

void PhonicsMenu::FremoveEvent() {
    hideLoading();
    // Has to be read before unload, which lets the movie go.
    const bool held = loader.movie() != nullptr;
    loader.unload();
    // When no movie was held, other sounds keep playing.
    if (held) shell.stage.sounds.stopAll();
}

void PhonicsMenu::Fphonics_close() {
    // A press during a movie only ends the movie, and the unit choice shows again. With no movie
    // held, the same press goes on to close the popup.
    if (loader.movie()) return FremoveEvent();
    FremoveEvent();
    phonics_pop_mc.gotoAndStop(popupFrame::levels);
    shell.stage.sounds.stopAll();
    state.phonicsState = false;
    first_btn.show();
    phonics_pop_mc.hide();
}

}  // namespace vovo
