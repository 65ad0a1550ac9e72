/*
 * Drives the word card steps through scripted drills and checks what is heard, loaded and shown. A
 * test builds a Drill for a scene, sets faults, data or state before the frames that depend on
 * them, advances with hear, press or run, and then reads the recorded events and the clips. Many
 * of the expected numbers rest on five plays to a card and ten cards to an ordinary list, so a
 * change to either shifts counts in several tests.
 */
#include "Drill.h"

namespace vovo {
namespace {

using namespace std::chrono_literals;
using testing::Each;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::SizeIs;

constexpr std::array wordScenes{"03_Story_Words", "14_Word", "21_Words"};

// Joins the text of the visible clips in the order listed. A scene need not have all three, so
// missing ones are skipped; with none visible the result is empty.
std::string wordOn(Drill& drill) {
    std::string shown;
    for (const char* name : {"text_mc", "text_engkor_mc", "text_chi_mc"}) {
        const Clip* text = drill.shell.clip.clip("mc.word_set_mc").find<Clip>(name);
        if (text && text->visible()) shown += Drill::textIn(text->clip("mc"));
    }
    return shown;
}

// The loader holds one child while a picture is in the box; an emptied box has none.
bool showsPicture(Drill& drill) {
    return drill.shell.clip.clip("mc.word_set_mc.ibox_mc.loader_mc").numChildren() == 1;
}

TEST(WordCardDrill, SaysEachWordFiveTimesInTwoRunsAndWinsAStarForEachCard) {
    for (const char* scene : wordScenes) {
        SCOPED_TRACE(scene);
        Drill drill(scene, {.lan = Language::vie});
        drill.hear(50);
        // The fiftieth play is the last of the tenth card, whose star is not yet won: hence 9
        // stars. Running on to Main 7 must add no play.
        EXPECT_EQ(wordOn(drill), "quả dâu tây");
        EXPECT_EQ(drill.stars(), "9");
        drill.run("until Main 7 200");
        EXPECT_THAT(drill.heard(), SizeIs(50));
    }
}

TEST(WordCardDrill, CountsTheFramesOfACard) {
    // Six plays give five gaps: four within the first card, and a fifth that reaches the first
    // play of the next. For the first case they are 52, 53, 22, 22 and 76 frames.
    const struct {
        const char* scene;
        Language lan;
        std::vector<int> frames;
    } cases[] = {
        // The last figure: the wait after the play, the star's flight, and one frame.
        {"03_Story_Words", Language::eng, {26 + 26, 26 + 27, 22, 22, 26 + 49 + 1}},
        {"14_Word", Language::chi, {46 + 26, 46 + 27, 22, 22, 46 + 49 + 1}},
        {"21_Words", Language::kor, {30 + 26, 26 + 27, 22, 22, 26 + 49 + 1}},
    };
    for (const auto& [scene, lan, frames] : cases) {
        Drill drill(scene, {.lan = lan});
        drill.useOneSecondSounds();
        drill.hear(6);
        EXPECT_THAT(drill.framesBetweenPlays(), ElementsAreArray(frames)) << scene;
    }
}

TEST(WordCardDrill, ALatePictureStartsTheWaitOver) {
    Drill drill("03_Story_Words");
    drill.rig.transport.inject("apple.jpg", {.delay = 490ms});
    drill.hear(2);
    // At 30 frames a second, 490 ms is 14.7 frames, so the picture arrives on the 15th. The usual
    // gap of 52 then counts from there, which makes 67.
    EXPECT_THAT(drill.framesBetweenPlays(), ElementsAre(15 + 26 + 26));
}

TEST(WordCardDrill, AsksForEachSoundUnderTwoNames) {
    // The attribute, the capital inside the word and the missing files tell the naming rules
    // apart: a raised first letter and then the word as written, the attribute twice, or a raised
    // first letter and then all lower case.
    const std::string words = R"(<words><word n="big_mac">macBook</word><kor>맥</kor>
                                        <chi>麦(mài)</chi></words>)";
    const struct {
        const char* scene;
        Language lan;
        std::vector<std::string> asked;
    } cases[] = {
        {"03_Story_Words", Language::eng, {"eng/MacBook.mp3 failed", "eng/macBook.mp3 failed"}},
        {"14_Word", Language::chi, {"chi/MacBook.mp3 failed", "chi/macBook.mp3 failed"}},
        {"21_Words", Language::eng, {"eng/big_mac.mp3 failed", "eng/big_mac.mp3 failed"}},
        {"21_Words", Language::kor, {"kor/MacBook.mp3 failed", "kor/macbook.mp3 failed"}},
    };
    for (const auto& [scene, lan, asked] : cases) {
        Drill drill(scene, {.lan = lan});
        drill.useData(words);
        drill.run("tick 200");
        EXPECT_THAT(drill.tails("load", "/words/mp3/", "/mp3/"), ElementsAreArray(asked)) << scene;
        EXPECT_EQ(drill.get("mc.star_move_mc.frame"), "1") << "a card without a sound waits";
    }
}

// Five pages, with 6.mp3 as the first sound, show that this half begins at the sixth word of the
// list.
TEST(WordCardDrill, TheElementaryOneTakesItsHalfOfTheWeek) {
    Drill drill("21_Words", {.level = Level::step(7), .week = 4, .lan = Language::chi});
    drill.state.stepEle_sub_num = 1;
    drill.hear();
    EXPECT_EQ(drill.page(), "1 / 5");
    EXPECT_THAT(drill.tails("load", "/01_Word_", "/Level_2/Month_3/3-34/"),
                ElementsAre(testing::MatchesRegex("01_Word_4/jpg/[a-z]+.jpg ok"),
                            "01_Word_4/mp3/chi/6.mp3 ok"));
}

TEST(WordCardDrill, InPhonicsModeTeachesTheUnitsWordsInEnglish) {
    // Korean is chosen on purpose: the plays must come from eng/ all the same.
    Drill drill("21_Words", {.lan = Language::kor});
    drill.state.phonicsState = true;
    drill.state.rootFolader = drill.state.rootFolader_ori;
    drill.state.phonicsWordsAry = {"cat", "cap"};
    drill.hear();
    EXPECT_EQ(wordOn(drill), "cat");
    EXPECT_EQ(drill.page(), "1 / 2");
    EXPECT_THAT(drill.tails("load", "/words/jpg/"), ElementsAre("cat.jpg ok"));
    drill.run("until 22_Shadowing_Words 1");
    EXPECT_THAT(drill.heard(), AllOf(SizeIs(20), Each(testing::StartsWith("eng/"))));
}

TEST(WordCardDrill, ACardWithoutAPictureShowsItsOwnWordOverAnEmptyBox) {
    for (const char* scene : wordScenes) {
        SCOPED_TRACE(scene);
        Drill drill(scene);
        // The scenes differ in whether they load a jpg or a word movie, so both are made to fail.
        // The first card's picture still loads, which proves that the box was filled before it was
        // emptied.
        for (const char* picture : {"jpg/banana", "word_swf/banana"}) {
            drill.rig.transport.inject(picture, {.fail = true});
        }
        drill.hear();
        EXPECT_TRUE(showsPicture(drill));
        drill.press("next");
        EXPECT_EQ(wordOn(drill), "banana");
        EXPECT_FALSE(showsPicture(drill));
        EXPECT_EQ(drill.get("loading_mc.visible"), "false");
    }
}

TEST(WordCardDrill, CountsAWordMoviesBytesButShowsTheLoadingDisplayOnlyOnATablet) {
    for (const char* product : {"productType=BtoC_device", "productType=BtoB_device"}) {
        SCOPED_TRACE(product);
        // Comparing with a string_view compares the characters; two plain pointers would compare
        // addresses.
        const bool tablet = product == std::string_view("productType=BtoC_device");
        Drill drill("14_Word", {}, {product});
        drill.rig.transport.inject("word_swf/banana", {.stall = 1s});
        drill.hear();
        // Ten frames fall inside the one-second stall. The 30 that follow carry the drill past it,
        // so the display must be gone by then.
        drill.run("key 54\ntick 10");
        EXPECT_EQ(drill.get("loading_mc.visible"), tablet ? "true" : "false");
        // Half of the bytes, as a whole percentage.
        EXPECT_THAT(drill.get("loading_mc.per_txt.text"), testing::MatchesRegex("(49|50) %"));
        drill.run("tick 30");
        EXPECT_EQ(drill.get("loading_mc.visible"), "false");
        EXPECT_EQ(wordOn(drill), "banana");
    }
}

TEST(WordCardDrill, APauseHoldsTheWaitsButNotTheStarOrTheNextCard) {
    Drill drill("03_Story_Words");
    drill.hear(3);
    drill.run("tick 5\nkey 13\ntick 100");
    EXPECT_EQ(drill.get("mc.ques_con_set_mc.play_btn.visible"), "true");
    drill.press("play");
    drill.hear(2);
    // Pausing for 100 frames during the fourth gap lengthens it from 22 to 122 and leaves the next
    // one at 22.
    EXPECT_THAT(drill.framesBetweenPlays(), ElementsAre(52, 53, 22 + 100, 22));

    // By frame 30 the 26-frame wait is over and the star is in flight, so the pause stops neither
    // it nor the change to banana. The new card says its word once, the sixth play, and its next
    // wait is held.
    drill.run("tick 30\nkey 13\ntick 200");
    EXPECT_EQ(wordOn(drill), "banana");
    EXPECT_THAT(drill.heard(), SizeIs(6));
}

TEST(WordCardDrill, MovesAndLanguageChangesDropTheLoadsUnderWay) {
    for (const char* scene : {"03_Story_Words", "14_Word"}) {
        SCOPED_TRACE(scene);
        Drill drill(scene);
        // Keys come 6 frames apart and a load takes about 30, so each card is left before its load
        // is done. The moves end on the second card, and only its Korean sound may be heard.
        drill.rig.transport.chooseFault = [](const Request&) { return Fault{.delay = 1s}; };
        // Previous on the first card, next twice, previous, and the next language.
        for (const int key : {52, 54, 54, 52, 49}) drill.run(fmt::format("tick 6\nkey {}", key));
        drill.hear();
        EXPECT_THAT(drill.heard(), ElementsAre(testing::ContainsRegex("kor/.anana")));
        EXPECT_EQ(wordOn(drill), "바나나");
        EXPECT_EQ(drill.stars(), "1");
    }
}

TEST(WordCardDrill, ACardChangeCancelsTheStarInFlight) {
    Drill drill("03_Story_Words");
    drill.hear(5);
    // The star flies from frame 26 to about frame 75 after the fifth play, so at frame 40 the key
    // catches it midway. The card stays the first, now in Chinese, and no star is counted.
    drill.run("tick 40\nkey 51\ntick 60");
    EXPECT_EQ(wordOn(drill), "苹果");
    EXPECT_EQ(drill.stars(), "0");
}

TEST(WordCardDrill, AReviewMakesAPassForEachHalfMonthInTheChosenLanguage) {
    Drill drill("03_Story_Words", {.month = 8, .review = ReviewChoice::B}, {"orgMode=ACA"});
    drill.hear();
    drill.run("key 50\nuntil Main 7");
    // The first card is loaded and said once before the key starts it again, hence 11 loads and 51
    // plays where ten cards give 10 and 50.
    EXPECT_THAT(drill.events("load", "/Month_7/7-12/02_Theme_Words/"), SizeIs(11));
    EXPECT_THAT(drill.events("load", "/Month_7/7-34/02_Theme_Words/"), SizeIs(10));
    EXPECT_THAT(drill.events("play", "/mp3/kor/"), SizeIs(50));
    EXPECT_THAT(drill.events("play", "/mp3/eng/"), SizeIs(51));
}

TEST(WordCardDrill, EachPassBeginsWithoutTheLastWordOfThePassBefore) {
    Drill drill("03_Story_Words", {.month = 4, .review = ReviewChoice::A}, {"orgMode=ACA"});
    const std::string secondPass = "/3-34/02_Theme_Words/jpg/";
    drill.rig.transport.inject(secondPass, {.delay = 1s});
    // Stops as soon as the second pass asks for a picture. The delay keeps that picture out, so
    // the word seen now could only be left over from the first pass. Without this point the checks
    // below mean nothing, hence the assertion.
    ASSERT_TRUE(drill.rig.runUntil(
        [&] {
            return std::ranges::any_of(drill.rig.transport.requests, [&](const Request& request) {
                return contains(request.address, secondPass);
            });
        },
        5000));
    EXPECT_EQ(wordOn(drill), "");
    drill.hear();
    EXPECT_EQ(wordOn(drill), "lemon");
}

TEST(WordCardDrill, LevelOneReviewsAllSixHalfMonthsInOneList) {
    Drill drill("14_Word", {.month = 4, .review = ReviewChoice::A}, {"orgMode=ACA"});
    drill.run("until Main 7");
    // Ten word movies for each of six half months: 60 in a single run.
    EXPECT_THAT(drill.events("load", "/word_swf/"), SizeIs(2 * 6 * 5));
}

TEST(Drills, EndAtOnceOnAnEmptyListAndLeaveNothingBehindWhenLeftInALoad) {
    for (const char* scene : {"03_Story_Words", "07_Pattern_Practice", "14_Word", "21_Words",
                              "23_Patterns", "25_Dictation", "26_Unscramble"}) {
        SCOPED_TRACE(scene);
        Drill empty(scene);
        empty.useData("");
        empty.run("until Main 7 30");

        Drill left(scene);
        left.useOneSecondSounds(1s);
        left.run("tick 15\nclick con_btn_set_mc.main_btn\ntick 90");
        // Nothing was forgotten beforehand, so this covers the 15 frames before leaving as well as
        // the 90 after, long enough for a one-second load to finish.
        EXPECT_THAT(left.heard(), IsEmpty());
    }
}

}  // namespace
}  // namespace vovo
