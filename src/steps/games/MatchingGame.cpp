/*
 * Plays the memory game from the frames of its clip. `FstartCardGame` shows the cards face up,
 * `FloadImg` fetches the pictures one after another, and the preview timer then calls
 * `FgameStart`, which turns the cards down and deals them. From there clicks on the slots drive
 * it: `FclickNumBox` collects two cards in `clickBoxAry`, and `keepPair` or `turnBack` empties it
 * again. `wait` delays both the turning back and the end, and blocks clicks meanwhile.
 */
#include "steps/games/MatchingGame.h"

#include <fmt/core.h>

#include "steps/common/Shuffle.h"
#include "steps/common/StepEnd.h"

namespace vovo {
namespace {

constexpr int restartFrame = 2;
constexpr int musicFrame = 3;
constexpr int gameFrame = 11;

constexpr std::size_t mostPairs = 5;
constexpr int wrongWaitFrames = 15;
constexpr int endWaitFrames = 30;

}  // namespace

MatchingGame::MatchingGame(MainShell& shell, Clip& clip)
    : shell(shell),
      clip(clip),
      frame_mc(clip.clip("frame_mc")),
      num_txt_mc(clip.clip("num_txt_mc")),
      up_snd(clip.clip("up_snd")),
      ok_snd(clip.clip("ok_snd")),
      whisle_snd_mc(clip.clip("whisle_snd_mc")),
      timer(clip.clip("timer_mc"), clip.clip("timer_icon")),
      effect_mc(clip.clip("effect_mc")),
      lan_btn_mc(clip.clip("lan_btn_mc"), LanguageButtons::Kind::guardedCards, shell.state, *this),
      start_txt_move_mc(clip.clip("start_txt_move_mc")),
      star_e_mc(clip.clip("star_e_mc"), start_txt_move_mc),
      words(elementaryWords(shell, 1)),
      wait(clip) {
    nowLan = shell.state.choiceLan;
    lan_btn_mc.show(nowLan);
    words.resize(std::min(words.size(), mostPairs));

    for (const std::string_view kind : {"txt", "img"}) {
        for (std::size_t k = 1; k <= mostPairs; ++k) {
            Clip& card = clip.clip(fmt::format("card_{}_{}", kind, k));
            card.setVisible(k <= words.size());
            if (!card.visible()) continue;
            // The order counts: all word cards come first, then the picture cards. With three
            // words, cards 0 to 2 bear the words and 3 to 5 their pictures. Cards beyond the list
            // stay hidden and out of the game.
            cardBoxAry.emplace_back(card);
            wiring += card.onPress([this] { up_snd.gotoAndPlay(2); });
            if (kind == "img") {
                pictures.emplace_back(shell, card.clip("mc.loader_mc"), card.child("mc.size_mc"));
            }
        }
    }
    for (std::size_t n = 1; n <= 2 * mostPairs; ++n) {
        Clip& frame = frame_mc.clip(fmt::format("frame_mc_{}", n));
        // The click handler and the picks keep references to the slot. A deque leaves them valid
        // as it grows at its end, which a vector would not.
        const Slot& slot = slots.emplace_back(Slot{frame, frame.child("choice_frame_mc"),
                                                   num_txt_mc.clip(fmt::format("num_txt_{}", n))});
        wiring += frame.onClick([this, &slot] { FclickNumBox(slot); });
    }

    wiring += clip.onFrame(musicFrame, [&shell] { shell.music.FloadBGM(); });
    wiring += clip.onFrame(gameFrame, [this] { FstartCardGame(); });
}

void MatchingGame::FstartCardGame() {
    clip.stop();
    // Without words there is no pair to find, and `keepPair` would never come to end the game.
    if (words.empty()) return end();
    score = 0;
    for (std::size_t i = 0; i < cardBoxAry.size(); ++i) {
        MatchingCard& card = cardBoxAry[i];
        // The remainder gives a picture card the word of its partner: with three words, card 4
        // gets word 1.
        card.word = words[i % words.size()].text[nowLan];
        if (i < words.size()) card.FsetText(card.word, nowLan);
        card.turnUp();
    }
    timer.show();
    FloadImg(0);
}

void MatchingGame::FloadImg(std::size_t index) {
    // The preview starts after the last picture, so slow loading takes nothing from the time to
    // look. From here on `canChangeLan` is true.
    if (index == words.size()) {
        picturesLoaded = true;
        return timer.start([this] { FgameStart(); });
    }
    pictures[index].load(words[index], [this, index](bool loaded) {
        // Without all of its pictures there is no game to play.
        loaded ? FloadImg(index + 1) : waitOnLoadingDisplay(shell);
    });
}

void MatchingGame::FgameStart() {
    std::vector<Node*> nodes;
    std::vector<Point> places;
    for (MatchingCard& card : cardBoxAry) {
        card.turnDown();
        nodes.push_back(&card.clip);
        places.push_back(card.clip.position());
    }
    // The shuffle moves the clips themselves, so `places` had to be filled before it. `showDeal`
    // then draws the way from the old place to the new one.
    FshuffleExamBoxPosition(nodes, shell.stage.random);
    for (std::size_t i = 0; i < places.size(); ++i) {
        cardBoxAry[i].showDeal(places[i], frame_mc.position());
    }
    whisle_snd_mc.gotoAndPlay(2);

    for (const Slot& slot : slots) {
        // Asked after the shuffle, when the cards already lie on their new places. With three
        // words, six of the ten slots are taken and the other four are hidden.
        const bool taken = FgetHitNum(slot) != nullptr;
        slot.frame_mc.setVisible(taken);
        slot.num_txt.setVisible(taken);
        slot.choice_frame_mc.hide();
    }
    frame_mc.show();
    num_txt_mc.show();
    num_txt_mc.gotoAndPlay(1);
}

// A slot does not store its card. The card is found by whether the frame covers its origin on the
// stage, which holds even while the deal is still being drawn inside the card.
MatchingCard* MatchingGame::FgetHitNum(const Slot& slot) {
    for (MatchingCard& card : cardBoxAry) {
        if (slot.frame_mc.covers(card.clip.toStage().map(Point{}))) return &card;
    }
    return nullptr;
}

void MatchingGame::FclickNumBox(const Slot& slot) {
    MatchingCard* card = FgetHitNum(slot);
    // While `wait` runs, a third card would join the two that are about to turn back. The test for
    // a face-up card stops a second click on the same card, and clicks on pairs already found.
    if (wait.running() || !card || card->isFaceUp()) return;
    slot.num_txt.hide();
    slot.choice_frame_mc.show();
    up_snd.gotoAndPlay(2);
    card->turnUp();
    clickBoxAry.push_back({slot, *card});

    if (clickBoxAry.size() < 2) return;
    if (clickBoxAry.front().card.word == card->word) return keepPair();
    wait.start(wrongWaitFrames, [this] { turnBack(); });
}

void MatchingGame::keepPair() {
    for (const Pick& pick : std::exchange(clickBoxAry, {})) {
        pick.slot.choice_frame_mc.hide();
        pick.card.markPaired();
    }
    // Both may still be showing the pair before, and the burst is what counts the star.
    effect_mc.reset();
    star_e_mc.reset();
    effect_mc.praise();
    star_e_mc.play();
    start_txt_move_mc.play();
    ok_snd.gotoAndPlay(2);
    if (++score == std::ssize(words)) wait.start(endWaitFrames, [this] { end(); });
}

void MatchingGame::turnBack() {
    for (const Pick& pick : std::exchange(clickBoxAry, {})) {
        pick.card.turnDown();
        pick.slot.num_txt.show();
        pick.slot.num_txt.gotoAndPlay(1);
        pick.slot.choice_frame_mc.hide();
    }
}

// The game's end is a second after the last pair, with every sound stopped, and that pair's praise
// is its celebration: a congratulation of four seconds, with a cheer at its end, would be cut off
// after its first second, so the game has none.
void MatchingGame::end() {
    FremoveEvent();
    shell.clip.play();
}

void MatchingGame::Fchoieclan() {
    FremoveEvent();
    effect_mc.reset();
    // `FstartCardGame` turns the cards up where they lie, so the shuffled cards go back to their
    // first places here. Playing from frame 2, the clip then reaches the game frame and starts
    // over.
    for (MatchingCard& card : cardBoxAry) card.layOut();
    clip.gotoAndPlay(restartFrame);
}

void MatchingGame::FremoveEvent() {
    shell.stage.sounds.stopAll();
    clip.stop();
    timer.hide();
    // A delayed `turnBack` or `end` must not fire once the game has been left or restarted.
    wait.cancel();
    for (PictureBox& picture : pictures) picture.cancel();
    picturesLoaded = false;
    clickBoxAry.clear();
    frame_mc.hide();
    num_txt_mc.hide();
}

}  // namespace vovo
