/*
 * Holds a scene back while the user makes a choice. askAbout remembers the scene in `part` and
 * opens one of two popups; the button pressed there writes its choices to the session state and
 * enters the remembered scene. The close button only hides its popup.
 */
#include "navigation/AcademyPopups.h"

#include "navigation/SceneMoves.h"

namespace vovo {
namespace {

using enum Scene;

constexpr std::array songs{themeSong, storySong, singAndDance};
constexpr std::array reviewed{musicalStory,    storyWords,        rolePlay,  phonics,
                              patternPractice, conversation,      game,      level1StorySong,
                              storyChant,      songPlay,          wordChant, wordAndDance,
                              wordPlay,        level1SingAndDance};

bool isAmong(SceneList scenes, Scene scene) {
    return std::ranges::find(scenes, scene) != scenes.end();
}

}  // namespace

AcademyPopups::AcademyPopups(Clip& panel, MainShell& shell)
    : shell(shell),
      review_pop_mc(panel.clip("review_pop_mc")),
      song_dance_pop_mc(panel.clip("song_dance_pop_mc")) {
    for (Clip* popup : {&review_pop_mc, &song_dance_pop_mc}) {
        // The lambda copies the pointer, because the loop variable is gone by the time of a press.
        wiring += popup->child("close_btn").onPress([popup] { popup->hide(); });
    }
    wire(review_pop_mc, "a_btn", ReviewChoice::A, AniDance::none);
    wire(review_pop_mc, "b_btn", ReviewChoice::B, AniDance::none);
    wire(review_pop_mc, "c_btn", ReviewChoice::C, AniDance::none);
    wire(review_pop_mc, "all_btn", ReviewChoice::ALL, AniDance::none);
    wire(song_dance_pop_mc, "song_btn", ReviewChoice::none, AniDance::Ani);
    wire(song_dance_pop_mc, "dance_btn", ReviewChoice::none, AniDance::Dance);
    wire(song_dance_pop_mc, "all_btn", ReviewChoice::ALL, AniDance::Ani);
}

void AcademyPopups::wire(Clip& popup, std::string_view button, ReviewChoice review,
                         AniDance aniDance) {
    wiring += popup.child(button).onPress([this, review, aniDance] {
        // Both choices are written on each press, so that neither keeps a value from an earlier
        // answer.
        shell.state.reviewChoice = review;
        shell.state.choice_Ani_Dance = aniDance;
        // `part` is read at the press and not at the wiring, so the buttons serve whichever scene
        // was asked about last.
        enterScene(shell, part);
    });
}

bool AcademyPopups::askAbout(Scene scene) {
    Clip* popup = nullptr;
    if (isReviewMonth(shell.state) && isAmong(reviewed, scene)) popup = &review_pop_mc;
    // No scene is in both lists, so this never replaces a popup chosen just above.
    if (shell.state.isAcademy() && isAmong(songs, scene)) popup = &song_dance_pop_mc;
    if (!popup) return false;
    part = scene;
    popup->show();
    popup->gotoAndPlay(1);
    return true;
}

}  // namespace vovo
