/*
 * Plays the dictation and unscramble drills through Drill and checks their sentences, choices,
 * tiles, stars and timing. In dictation a test waits for the sound, finds the side on which the
 * right choice stands and clicks it; in unscramble it drags numbered tiles onto the box in the
 * order of the sentence. Sides and tile places are drawn at random, so the helpers look for a text
 * or a tile number, not for a place. Replaced data has to be set before the first tick or hear(),
 * while the drill has loaded nothing.
 */
#include <map>
#include <set>

#include "Drill.h"

namespace vovo {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

constexpr std::string_view dictation = "25_Dictation";
constexpr std::string_view unscramble = "26_Unscramble";

// The text stands in one of three fields, depending on the language. Joining them spares the tests
// from knowing which, and relies on the other two being empty.
std::string textOn(Drill& drill, const std::string& exam) {
    return drill.get(exam + ".exam_txt.text") + drill.get(exam + ".exam_txt_chi.text") +
           drill.get(exam + ".exam_txt_vie.text");
}

// If neither choice has the text, the expectation fails but exam_2 is still returned, and the test
// runs on.
std::string choiceWith(Drill& drill, std::string_view text) {
    std::string exam = textOn(drill, "mc.exam_1") == text ? "mc.exam_1" : "mc.exam_2";
    EXPECT_EQ(textOn(drill, exam), text);
    return exam;
}

// The number is the piece's place in the sentence, not on the stage, where the tiles are shuffled.
std::string tile(int number) {
    return fmt::format("mc.exam_set_mc.exam_box_mc.btn_{}", number);
}

void drop(Drill& drill, int number, std::string_view target = "mc.box_mc") {
    drill.run(fmt::format("drag {} {}", tile(number), target));
}

// Goes up by number because a tile is taken only when its piece is the next one. A sentence with
// fewer than 12 pieces leaves tiles hidden, and those are skipped.
void solve(Drill& drill) {
    for (int number = 1; number <= 12; ++number) {
        if (drill.get(tile(number) + ".visible") == "true") drop(drill, number);
    }
}

TEST(Dictation, HidesTheAnswerAndPraisesTheRightChoiceInEveryLanguage) {
    const struct {
        Language lan;
        const char* shown;
        const char* right;
    } cases[] = {
        {Language::eng, "Do you like (      )?", "apples"},
        {Language::kor, "●● ●●● ●●●●?", "사과를"},
        {Language::chi, "你喜欢[__]吗？", "苹果"},
        {Language::vie, "●●● ●● ●●●●● ●●● ●●●●●?", "táo"},
    };
    // English and Chinese cover just the answer, Chinese with one "_" for each hidden syllable.
    // Korean and Vietnamese turn all their words into dots and keep the question mark.
    for (const auto& [lan, shown, right] : cases) {
        Drill drill(dictation, {.lan = lan});
        drill.hear();
        EXPECT_EQ(drill.sentence(), shown);
        const std::string choice = choiceWith(drill, right);
        drill.run("click " + choice);
        EXPECT_EQ(drill.get(choice + ".frame"), "2");
        // Any of these three frames is praise; a wrong choice leads to frame 5, as the next test
        // shows.
        EXPECT_THAT(drill.get("mc.effect_mc.frame"), testing::AnyOf("2", "3", "4"));
    }
}

TEST(Dictation, AWrongChoiceShowsTheRightOneAndTheLastAnswerEndsTheStep) {
    Drill drill(dictation);
    drill.hear();
    const std::string right = choiceWith(drill, "apples");
    // The click on the right choice comes second and must not turn the effect of the wrong one
    // into praise.
    drill.run("click " + choiceWith(drill, "lemons") + "\nclick " + right);
    EXPECT_EQ(drill.get(right + ".frame"), "2");
    EXPECT_EQ(drill.get("mc.effect_mc.frame"), "5");

    for (int number = 2; number <= 4; ++number) {
        drill.hear();
        EXPECT_EQ(drill.page(), fmt::format("{} / 4", number));
        // This may be the right or the wrong choice, since the sides are drawn. Either way the
        // drill goes on, and the 3 stars on page 4 stand for questions left behind, not for right
        // answers.
        drill.run("click mc.exam_1");
    }
    EXPECT_EQ(drill.stars(), "3");
    drill.run("until Main 7 100");
    EXPECT_THAT(drill.tails("play", "/3-12/02_Patterns_1/mp3/eng/"),
                ElementsAre("1.mp3", "2.mp3", "3.mp3", "4.mp3"));
}

TEST(Dictation, TheRightChoiceStandsOnEitherSide) {
    Drill drill(dictation);
    // Set before anything is loaded, this makes the drill begin at sentence 5 instead of 1.
    drill.state.stepEle_sub_num = 1;
    drill.hear();
    EXPECT_THAT(drill.heard(), ElementsAre("eng/5.mp3"));
    std::set<std::string> sides;
    for (int draw = 0; draw < 12; ++draw) {
        sides.insert(choiceWith(drill, "sweet"));
        // Leaving the question and coming back draws the sides anew. With even odds, twelve draws
        // would all fall on one side about once in 2048 times.
        drill.press("next");
        drill.press("prev");
    }
    EXPECT_THAT(sides, SizeIs(2));
}

TEST(Dictation, PlaysBackToBackAndStartsAgainOnlyAfterAPauseInThePlay) {
    Drill drill(dictation);
    drill.useOneSecondSounds();
    drill.hear();
    drill.run("tick 42");
    drill.press("stop");
    drill.run("tick 100");
    drill.press("play");
    drill.run("tick 200");
    // 142 is the 42 frames before the stop plus the 100 of the pause, so the press on play is
    // itself counted as a play. After it come 19 frames of sound, the gap of 10 and the delay of
    // one.
    EXPECT_THAT(drill.framesBetweenPlays(), ElementsAre(142, 19 + 10 + 1));

    // With the plays over, stop and play have nothing to resume and the count stays at 3. The
    // native button still plays the sentence at once.
    drill.press("stop");
    drill.press("play");
    drill.run("tick 100");
    EXPECT_THAT(drill.heard(), SizeIs(3));
    drill.run("click mc.native_btn");
    EXPECT_THAT(drill.heard(), SizeIs(4));
}

TEST(Dictation, AMoveDuringTheEffectIsTheOnlyMove) {
    Drill drill(dictation);
    drill.hear();
    drill.run("click mc.exam_1\ntick 10");
    // The effect leads to the next question by itself when it ends. If the press did not replace
    // that move, the 150 ticks would end on page 3.
    drill.press("next");
    drill.run("tick 150");
    EXPECT_EQ(drill.page(), "2 / 4");
}

TEST(Dictation, InChineseAMoveTakesTheSentenceAwayBeforeTheNextOneIsHeard) {
    Drill drill(dictation, {.lan = Language::chi});
    for (const char* sound : {"/chi/2.mp3", "/chi/1.mp3"}) {
        drill.rig.transport.inject(sound, {.delay = 1s});
    }
    drill.hear();
    EXPECT_EQ(drill.sentence(), "你喜欢[__]吗？");
    for (const auto& [button, page] : {std::pair{"next", "2 / 4"}, std::pair{"prev", "1 / 4"}}) {
        SCOPED_TRACE(button);
        drill.press(button);
        drill.run("tick 10");
        EXPECT_EQ(drill.page(), page);
        // Empty means that the blocks are gone: blocks that were merely hidden would read as "_".
        EXPECT_EQ(drill.sentence(), "");
        drill.hear();
        EXPECT_NE(drill.sentence(), "");
    }
}

TEST(Dictation, AsksWhatItCanOfOddData) {
    // The English sentence has no brackets around an answer and offers a single choice. Both are
    // reported, yet the drill goes on, with the whole sentence and one of the two choice buttons
    // showing.
    Drill drill(dictation);
    drill.useData(R"(<dictation><eng num="99">No brackets.</eng><eng_exam>only</eng_exam>
        <kor>가</kor><kor_exam>가/나</kor_exam>
        <chi>不(bù)， [好(hǎo)]？</chi><chi_exam>好(hǎo)/大(dà)</chi_exam></dictation>)");
    const auto diagnostics = diagnosticsOf([&] { drill.run("tick 20"); });
    EXPECT_THAT(diagnostics, Contains(HasSubstr("no answer")));
    EXPECT_THAT(diagnostics, Contains(HasSubstr("only one choice")));
    EXPECT_EQ(drill.sentence(), "No brackets.");
    EXPECT_NE(drill.get("mc.exam_1.visible"), drill.get("mc.exam_2.visible"));

    // Two changes lead from English over Korean to Chinese, where just the hanzi in brackets is
    // hidden.
    drill.nextLanguage();
    drill.nextLanguage();
    EXPECT_EQ(drill.sentence(), "不，[_]？");
    drill.run("click mc.exam_1\nuntil Main 7 100");
}

TEST(Exercises, MovesAndLanguageChangesDropTheLoadUnderWay) {
    for (const std::string_view scene : {dictation, unscramble}) {
        SCOPED_TRACE(scene);
        Drill drill(scene);
        drill.useOneSecondSounds(1s);
        drill.run("tick 15");
        // This press comes during the first load and has no effect: eng/1.mp3 is still what is
        // heard, and the moves below start from page 1.
        drill.press("next");
        drill.hear();
        // The pages go 2, 3 and back to 2, five ticks apart, while a sound takes a second to load,
        // so no English sound asked for on the way is heard. The stars keep to the furthest page:
        // 3 was reached, and going back takes none of the 2 away.
        for (const char* button : {"stop", "next", "next", "prev"}) {
            drill.press(button);
            drill.run("tick 5");
        }
        drill.nextLanguage();
        drill.hear();
        EXPECT_THAT(drill.heard(), ElementsAre("eng/1.mp3", "kor/2.mp3"));
        EXPECT_EQ(drill.page(), "2 / 4");
        EXPECT_EQ(drill.stars(), "2");
    }
}

TEST(Unscramble, IsSolvedByDraggingInEveryLanguage) {
    // Each piece is followed by a space except in Chinese, so the other three sentences end in
    // one.
    const PerLanguage<std::string> last{.eng = "I have three bananas in my bag. ",
                                        .kor = "내 가방에 바나나가 세 개 있어. ",
                                        .chi = "我的包里有三根香蕉。",
                                        .vie = "Tớ có ba quả chuối trong cặp. "};
    for (const Language lan : allLanguages) {
        Drill drill(unscramble, {.lan = lan});
        for (int number = 1; number <= 4; ++number) {
            const std::string page = fmt::format("{} / 4", number);
            // The drill goes on by itself after the last tile, so the next page has to be waited
            // for before its tiles are dragged.
            ASSERT_TRUE(drill.rig.runUntil([&] { return drill.page() == page; }, 100));
            drill.run("tick 10");
            solve(drill);
        }
        EXPECT_EQ(drill.sentence(), last[lan]);
        EXPECT_EQ(drill.stars(), "3");
        drill.run("until Main 7 100");
    }
}

TEST(Unscramble, TheChineseRowStandsAQuarterOfABlockRightOfTheMiddle) {
    Drill drill(unscramble, {.lan = Language::chi});
    drill.hear();
    solve(drill);
    const Clip& row = drill.sentenceArea().clip("chi_loader_mc");
    const Node& box = drill.sentenceArea().child("size_mc");
    const double block = row.children().front()->stageBounds().width;
    // With a block 80 wide, for example, the middle of the row has to stand 20 to the right of the
    // box's middle.
    EXPECT_NEAR(row.stageBounds().center().x - box.stageBounds().center().x, block / 4, 0.01);
}

TEST(Unscramble, TakesOnlyTheNextTileAndOnlyOnTheBox) {
    Drill drill(unscramble);
    drill.useData(R"(<unscramble><eng num="1">go/go/now</eng><kor/><chi/></unscramble>)");
    drill.run("tick 20");
    // Tile 2 also reads "go", but tile 1 is the next, so tiles are told apart by number and not by
    // text. Tile 1 itself is refused anywhere but on the box. A refused tile goes back to where it
    // was.
    for (const auto& [number, target] : {std::pair{2, "mc.box_mc"}, {1, "mc.page_mc"}}) {
        const Node& dragged = drill.shell.clip.child(tile(number));
        const Point home = dragged.position();
        drop(drill, number, target);
        EXPECT_EQ(dragged.position(), home);
        EXPECT_EQ(drill.sentence(), "");
    }
    // The hint on the box outlasts refused drops and goes with the first piece that is taken.
    EXPECT_EQ(drill.get("mc.box_mc.drag_txt_mc.visible"), "true");
    drop(drill, 1);
    EXPECT_EQ(drill.sentence(), "go ");
    EXPECT_EQ(drill.get("mc.box_mc.drag_txt_mc.visible"), "false");
}

TEST(Unscramble, EachRowOfTilesIsCentredWhateverItsCount) {
    // A row of 2, 3 and 4 tiles; then a full row of 5 over a row of 2.
    for (const char* pieces : {"a/b", "a/b/c", "a/b/c/d", "a/b/c/d/e/f/g"}) {
        SCOPED_TRACE(pieces);
        Drill drill(unscramble);
        drill.useData(
            fmt::format(R"(<unscramble><eng num="1">{}</eng><kor/><chi/></unscramble>)", pieces));
        drill.run("tick 20");
        // Tiles in one row have the same y, which serves as the key. Since x is 0 in the middle,
        // the places of a centred row add up to 0, as -50 and 50 do, however the tiles were
        // shuffled.
        std::map<double, double> sumOfX;
        for (int number = 1; number <= 12; ++number) {
            const Node& shown = drill.shell.clip.child(tile(number));
            if (shown.visible()) sumOfX[shown.position().y] += shown.position().x;
        }
        for (const auto& [y, sum] : sumOfX) EXPECT_NEAR(sum, 0, 1e-9) << "the row at " << y;
    }
}

TEST(Unscramble, FurtherPlaysKeepThePlacedPiecesButAnotherLanguageStartsOver) {
    Drill drill(unscramble);
    drill.useOneSecondSounds();
    // The click raises the repeat count from 2 to 3, which gives the two intervals of 41 frames.
    // The native button adds a fourth play, whose interval depends on when it is pressed and is
    // left open.
    drill.run("tick 20\nclick mc.lan_btn_mc.playNum_btn");
    drop(drill, 1);
    drill.run("tick 200\nclick mc.native_btn\ntick 100");
    EXPECT_THAT(drill.framesBetweenPlays(), ElementsAre(41, 41, testing::_));
    EXPECT_EQ(drill.sentence(), "Do ");

    drill.nextLanguage();
    EXPECT_THAT(drill.sentence(), IsEmpty());
    EXPECT_EQ(textOn(drill, tile(1)), "너는");
}

TEST(Unscramble, TheRepeatCountGoesRoundFromOneToFive) {
    Drill drill(unscramble);
    drill.useOneSecondSounds();
    std::string counts;
    for (int press = 0; press < 6; ++press) {
        // Read before each click, so the first figure is the count that a drill starts with. Six
        // clicks leave it at 3, and the two further down bring it to 5, which makes four
        // intervals.
        counts += drill.get("mc.lan_btn_mc.playNum_btn.frame");
        drill.run("click mc.lan_btn_mc.playNum_btn");
    }
    EXPECT_EQ(counts, "234512");
    drill.run("click mc.lan_btn_mc.playNum_btn\n click mc.lan_btn_mc.playNum_btn");
    ASSERT_EQ(drill.get("mc.lan_btn_mc.playNum_btn.frame"), "5");
    drill.run("tick 400");
    EXPECT_THAT(drill.framesBetweenPlays(), ElementsAre(41, 41, 41, 41));
}

TEST(Unscramble, ShufflesTwelveTilesAndPutsSparePiecesOnTheLast) {
    Drill drill(unscramble);
    drill.useData(
        R"(<unscramble><eng num="1">a/b/c/d/e/f/g/h/i/j/k/l/m</eng><kor/><chi/></unscramble>)");
    const auto places = [&] {
        std::vector<Point> all;
        for (int k = 1; k <= 12; ++k) all.push_back(drill.shell.clip.child(tile(k)).position());
        return all;
    };
    // Taken before the ticks that load the data and shuffle the tiles. Afterwards the same twelve
    // places must be in use, in another order.
    const std::vector<Point> layout = places();
    EXPECT_THAT(diagnosticsOf([&] { drill.run("tick 20"); }), Contains(HasSubstr("12 pieces")));
    EXPECT_NE(places(), layout);
    EXPECT_THAT(places(), testing::UnorderedElementsAreArray(layout));

    solve(drill);
    // With 13 pieces, the twelfth tile carries both "l" and "m", so its one drop completes the
    // sentence.
    EXPECT_EQ(drill.sentence(), "a b c d e f g h i j k l m ");
    drill.run("until Main 7 100");
}

}  // namespace
}  // namespace vovo
