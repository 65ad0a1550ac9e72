/*
 * Plays the card game of scene 27_Words2 and checks its course: the cards lie open, are shuffled
 * face down, are turned up in pairs, and the step ends. `Table` opens the scene in its
 * constructor, so a changed reply, delay or failure has to be handed to it there. Clicks go to the
 * slots that lie over the cards, and `Table` finds a card's slot from where the card stands at
 * that moment. A test must therefore call `awaitShuffle` before it picks. The frame counts in the
 * tests are the game's own waiting times, checked to the frame.
 */
#include "course/Course.h"

namespace vovo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// The game, and a learner who remembers where every card went.
struct Table : Course {
    explicit Table(const Choice& choice = {}, const std::string& part = "", Fault fault = {})
        : Course({"vieMode=VIE"}) {
        // Has to come before `openStep`, or the files would be requested before the fault is in
        // place.
        if (!part.empty()) rig.transport.inject(part, std::move(fault));
        openStep(choice, "27_Words2");
    }

    Clip& card(std::string_view name) { return shell.clip.clip(fmt::format("mc.card_{}", name)); }
    bool shows(std::string_view path) { return get(fmt::format("mc.{}.visible", path)) == "true"; }
    std::string stars() { return get("mc.start_txt_move_mc.mc.star_txt.text"); }

    // Lists the places in the fixed order of `cardNames`, so two results differ as soon as cards
    // have swapped, even if the same places are taken.
    std::vector<Point> places() {
        std::vector<Point> all;
        for (const std::string& name : cardNames()) all.push_back(card(name).position());
        return all;
    }
    // A card lies open on frame 1. The names come in the order of `cardNames`, not in the order of
    // picking.
    std::vector<std::string> faceUp() {
        auto names = cardNames();
        std::erase_if(names, [&](const auto& name) { return card(name).currentFrame() != 1; });
        return names;
    }
    // Slots 1 to 5 are the upper row and 6 to 10 the lower: slot 7 has column index 1, so x 441.9
    // and y 468.8. The tolerance allows for cards that are not exactly centred. Neighbouring
    // columns can overlap slightly, and then the lower number wins. The result is 0 if no slot is
    // near.
    int slotOf(std::string_view name) {
        for (int n = 1; n <= 10; ++n) {
            const Point slot{std::array{226.8, 441.9, 639.5, 827.7, 1031.15}[(n - 1) % 5],
                             n <= 5 ? 258.4 : 468.8};
            const Point place = card(name).position();
            if (std::abs(place.x - slot.x) < 100 && std::abs(place.y - slot.y) < 90) return n;
        }
        return 0;
    }

    // The slots appear when the cards have been turned face down, which makes them the sign that
    // picking can begin.
    void awaitShuffle() {
        ASSERT_TRUE(rig.runUntil([&] { return shows("frame_mc"); }, 200));
    }
    void pick(std::string_view name) {
        run(fmt::format("click mc.frame_mc.frame_mc_{}", slotOf(name)));
    }
    void pair(int k) {
        pick(fmt::format("txt_{}", k));
        pick(fmt::format("img_{}", k));
    }
    // One frame before the end the step must still be there with its clip stopped. Then only two
    // frames are left for the return to Main, so an end that is too early fails as well as one
    // that is too late.
    void expectEndIn(int frames) {
        rig.tick(frames - 1);
        EXPECT_TRUE(shell.step() && !shell.clip.isPlaying());
        run("until Main 6 2");
    }

private:
    static std::vector<std::string> cardNames() {
        return {"txt_1", "txt_2", "txt_3", "txt_4", "txt_5",
                "img_1", "img_2", "img_3", "img_4", "img_5"};
    }
};

// Takes raw XML, so a caller can add the translations after the words. An empty text gives a week
// without words.
Fault weekOf(std::string_view words) {
    return {.reply = fmt::format("<data><words>{}</words></data>", words)};
}

TEST(MatchingGame, ShowsTheCardsForFiveSecondsThenShufflesThemFaceDown) {
    Table table({.week = 4});
    table.state.volNum = 0.25;
    table.rig.stage.sounds.setMasterVolume(0.25);
    table.run("tick 10");
    EXPECT_THAT(table.events("load", "Level_1/Month_3/3-34/01_Word_4/jpg/"), SizeIs(5));
    EXPECT_THAT(table.events("load", " failed"), IsEmpty());
    EXPECT_THAT(table.events("play", "BGM.mp3"), SizeIs(1));
    const auto before = table.places();

    // Half of the 150 frames have passed, so the bar has moved left by half its width. The click
    // on an open card must do nothing.
    table.run("tick 75\n click mc.card_txt_1");
    EXPECT_DOUBLE_EQ(table.shell.clip.child("mc.timer_mc.bar_mc").x(),
                     -table.shell.clip.child("mc.timer_mc.size_mc").width() / 2);
    // 75 + 74 makes 149 frames with all ten cards still open. The single tick below is the 150th,
    // five seconds at 30 frames a second.
    table.run("tick 74");
    EXPECT_THAT(table.faceUp(), SizeIs(10));
    EXPECT_FALSE(table.shows("frame_mc"));

    table.run("tick 1");
    EXPECT_THAT(table.faceUp(), IsEmpty());
    EXPECT_FALSE(table.shows("timer_mc"));
    // The two checks belong together: some card has moved, yet the ten places as a set are the
    // same.
    EXPECT_NE(table.places(), before);
    EXPECT_THAT(table.places(), testing::UnorderedElementsAreArray(before));

    table.run("click con_btn_set_mc.main_btn");
    EXPECT_EQ(table.rig.stage.sounds.masterVolume(), 0.25);
}

TEST(MatchingGame, AMismatchTurnsBackAndEachPairGivesOneStarUntilTheEnd) {
    Table table;
    table.awaitShuffle();
    // The slot is looked up once, before the card is turned. Its number is hidden while the card
    // is open and comes back with the card's reverse.
    const std::string number = fmt::format("num_txt_mc.num_txt_{}", table.slotOf("txt_1"));
    table.pick("txt_1");
    // The second pick hits the card that is already open and must neither close it nor count as
    // the other half of a pair.
    table.pick("txt_1");
    table.run("tick 40");
    table.pick("img_2");
    table.run("tick 14");
    // Two open cards that do not match stay for 15 frames. A third pick in the 14th is ignored,
    // and the next tick turns both back.
    table.pick("img_1");
    EXPECT_THAT(table.faceUp(), ElementsAre("txt_1", "img_2"));
    EXPECT_FALSE(table.shows(number));
    table.run("tick 1");
    EXPECT_THAT(table.faceUp(), IsEmpty());
    EXPECT_TRUE(table.shows(number));
    EXPECT_EQ(table.stars(), "0");

    for (int k = 1; k <= 5; ++k) {
        table.pair(k);
        // Picking a pair that was already found changes nothing: the open cards stay at 2 * k and
        // the stars at k.
        table.pair(k);
        EXPECT_THAT(table.faceUp(), SizeIs(2 * k));
        EXPECT_EQ(table.get("mc.effect_mc.mc.frame"), "1");
        // Waits 20 frames after the second pair and 40 after the fourth, but not after the others.
        // The effect must start again from frame 1 both right after the last one and when it has
        // run on for a while.
        if (k == 2 || k == 4) table.rig.tick(10 * k);
        EXPECT_EQ(table.stars(), std::to_string(k));
    }
    table.expectEndIn(30);
}

TEST(MatchingGame, ALanguageChangeStartsAfreshFromEveryPhase) {
    Table table;
    table.run("tick 60");
    const auto firstPlaces = table.places();
    // The button named is that of the language now shown, and a click on it leads to the next:
    // eng, kor, chi, vie and back to eng. The 40 frames outlast the 15 of a mismatch and the 30
    // before the end, so a wait left over from the old round would disturb the checks.
    const auto change = [&](std::string_view shown) {
        table.run(fmt::format("click mc.lan_btn_mc.{}_btn\n tick 40", shown));
        EXPECT_EQ(table.places(), firstPlaces) << shown;
        EXPECT_THAT(table.faceUp(), SizeIs(10)) << shown;
        EXPECT_FALSE(table.shows("frame_mc")) << shown;
        const Clip& face = table.card("txt_1").clip("mc");
        std::string text = face.text("eng_txt").text() + face.text("vie_txt").text();
        // Chinese stands in separate blocks, so 苹果 is put together from its parts. The fields of
        // the other languages must be empty, or the joined text would not match.
        for (const Node* block : face.clip("chi_loader_mc").children()) {
            text += dynamic_cast<const Clip&>(*block).text("chi_txt").text();
        }
        table.awaitShuffle();
        return text;
    };
    EXPECT_EQ(change("eng"), "사과");

    table.pair(1);
    table.pick("txt_2");
    EXPECT_EQ(change("kor"), "苹果");

    // Two text cards with different words are a mismatch, and the change comes while both still
    // lie open.
    table.pick("txt_2");
    table.pick("txt_3");
    EXPECT_EQ(change("chi"), "quả táo");

    // All pairs are found and the end is already on its way. The change must call it off and deal
    // again.
    for (int k = 1; k <= 5; ++k) table.pair(k);
    EXPECT_EQ(change("vie"), "apple");

    for (int k = 1; k <= 5; ++k) table.pair(k);
    // The music starts once with the game and once more with each of the four changes.
    EXPECT_THAT(table.events("play", "BGM.mp3"), SizeIs(5));
    table.expectEndIn(30);
}

TEST(MatchingGame, RefusesALanguageChangeWhileItsPicturesLoad) {
    Table table({}, "grapes.jpg", {.delay = std::chrono::seconds(1)});
    table.run("tick 10\n click mc.lan_btn_mc.eng_btn");
    // The English button is still showing, so the click had no effect. The card read below
    // confirms it.
    EXPECT_TRUE(table.shows("lan_btn_mc.eng_btn"));
    table.awaitShuffle();
    EXPECT_EQ(table.get("mc.card_txt_1.mc.eng_txt.text"), "apple");
}

TEST(MatchingGame, WaitsOnTheLoadingDisplayForAPictureThatFails) {
    Table table({}, "grapes.jpg", {.fail = true});
    table.run("tick 300");
    // The pictures load one after another, and nothing is requested after the one that failed.
    EXPECT_THAT(table.tails("load", ".jpg"),
                ElementsAre("apple.jpg ok", "banana.jpg ok", "grapes.jpg failed"));
    EXPECT_EQ(table.get("loading_mc.visible"), "true");
    EXPECT_FALSE(table.rig.reach(table.shell.clip.child("mc.lan_btn_mc.eng_btn")));
    // The way back to the main scene stays open during the endless wait, and it takes the loading
    // display away.
    table.run("click con_btn_set_mc.main_btn\n tick 5");
    EXPECT_EQ(table.shell.clip.currentScene(), mainScene);
    EXPECT_EQ(table.get("loading_mc.visible"), "false");
}

TEST(MatchingGame, AShortListIsPlayedAndWordsThatReadAlikeArePairs) {
    Table table({.lan = Language::chi}, "data.xml",
                weekOf("<word>Apple</word><word>banana</word><word>pear</word>"
                       "<kor/><kor/><kor/><chi>果</chi><chi>果</chi><chi>梨</chi>"));
    table.awaitShuffle();
    EXPECT_EQ(table.get("mc.card_txt_1.mc.eng_txt.text"), "果");
    for (const char* unused : {"card_txt_3", "frame_mc.frame_mc_3", "num_txt_mc.num_txt_10"}) {
        EXPECT_FALSE(table.shows(unused)) << unused;
    }
    // The order is deliberate: txt_1 and txt_2 both read 果 and so make a pair of two text cards.
    // That leaves the two pictures, which must count as a pair as well, or the game could not be
    // finished.
    for (const char* name : {"txt_1", "txt_2", "img_2", "img_1"}) table.pick(name);
    EXPECT_EQ(table.stars(), "2");
    table.expectEndIn(30);
}

TEST(MatchingGame, TheRowsStandBetweenTheCurtainsWithEvenMargins) {
    const auto words =
        "<word>apple</word><word>banana</word><word>pear</word><kor/><kor/><kor/>"
        "<chi/><chi/><chi/>";
    for (const bool shortList : {false, true}) {
        SCOPED_TRACE(shortList ? "short list" : "full list");
        std::optional<Table> made;
        // `emplace` builds the table in place, and both branches yield a `Table&`, as the
        // conditional operator needs.
        shortList ? made.emplace(Course::Choice{}, "data.xml", weekOf(words)) : made.emplace();
        Table& table = *made;
        const Rect left = table.shell.clip.child("mc.stage_mc.curtain_left").stageBounds();
        const Rect right = table.shell.clip.child("mc.stage_mc.curtain_right").stageBounds();
        const auto expectClear = [&](std::string_view moment) {
            for (const char* kind : {"txt", "img"}) {
                for (int k = 1; k <= 5; ++k) {
                    const Clip& card = table.card(fmt::format("{}_{}", kind, k));
                    // With the short list some cards are not dealt. They are hidden, and where
                    // they stand does not matter.
                    if (!card.visible()) continue;
                    const Rect box = card.stageBounds();
                    EXPECT_FALSE(box.intersects(left) || box.intersects(right))
                        << moment << ": card_" << kind << "_" << k << " at " << box.x;
                }
            }
        };
        table.run("tick 30");
        expectClear("preview");
        if (!shortList) {
            // Between the curtains, and between every two cards of a row, the same space.
            double edge = left.right();
            // Five cards give six gaps, counting those to the curtains. This works only before the
            // shuffle, while txt_1 to txt_5 still stand in a row from left to right.
            std::vector<double> margins;
            for (int k = 1; k <= 5; ++k) {
                const Rect box = table.card(fmt::format("txt_{}", k)).stageBounds();
                margins.push_back(box.x - edge);
                edge = box.right();
            }
            margins.push_back(right.x - edge);
            for (const double margin : margins) EXPECT_NEAR(margin, margins.front(), 1);
            EXPECT_GE(margins.front(), 16);
        }
        table.awaitShuffle();
        table.run("tick 30");
        expectClear("dealt");
    }
}

TEST(MatchingGame, EndsAtOnceWithoutWords) {
    // No cards are dealt, so the game must hand back within a few frames instead of waiting for a
    // pair.
    Table table({}, "data.xml", weekOf(""));
    table.run("until Main 6 12");
}

}  // namespace
}  // namespace vovo
