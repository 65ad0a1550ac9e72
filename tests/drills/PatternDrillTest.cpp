/*
 * Checks how words are covered, and how the two pattern drills play their numbered sentences. The
 * practice goes through its sentences twice, with words covered the second time; the other drill
 * goes through them once. Tests of timing put in one-second sounds so that intervals can be given
 * in frames, and many others read the order of plays as a string of sentence numbers. hear() waits
 * for plays beyond those recorded when it is called, and a sound resumed after a pause is recorded
 * as a play too, so the place of a press before or after hear() matters.
 */
#include <set>

#include "Drill.h"
#include "steps/drills/Blanking.h"

namespace vovo {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

constexpr std::string_view practice = "07_Pattern_Practice";
constexpr std::string_view lines = "23_Patterns";

/// From the start of a one-second play to the next: the sound, the gap, and the delay of one frame.
constexpr int playToPlay = 30 + 10 + 1;

// An entry looks like "eng/1.mp3", so character 4 is the first digit after the three-letter
// language and the slash. A sentence 10 would read as 1.
std::string numbersHeard(const Drill& drill) {
    std::string numbers;
    for (const std::string& file : drill.heard()) numbers += file.at(4);
    return numbers;
}

TEST(Blanking, CoversHalfOfTheWordsButNoFinalMark) {
    const auto outcomes = [](std::string_view text) {
        // One generator serves all 60 rounds, so that they can differ. The set sorts the outcomes
        // by their bytes, and the expected lists follow that order.
        Random random(1);
        std::set<std::string> seen;
        for (int i = 0; i < 60; ++i) seen.insert(FchangeBlank(text, random));
        return seen;
    };
    EXPECT_THAT(outcomes("Hello!"), ElementsAre("Hello!"));
    // Half is rounded down: one word leaves nothing covered, three words have one covered, and
    // four have two, hence the six pairs for "a b c d". The comma of "No," is covered with its
    // word, but the mark at the end stays.
    EXPECT_THAT(outcomes("No, it's 나야?"),
                ElementsAre("No, it's ●●?", "No, ●●●● 나야?", "●●● it's 나야?"));
    EXPECT_THAT(outcomes("a b c d"), SizeIs(6));
}

TEST(Blanking, CoversHalfOfTheHanziButNotTheirPinyinOrAFullStop) {
    Random random(1);
    std::set<std::string> seen;
    for (int i = 0; i < 30; ++i) {
        std::vector<Syllable> row{{"好", "hǎo"}, {"，", ""}, {"。", ""}};
        FchiBlockChangeBlank(row, random);
        seen.insert(row[0].pinyin + row[0].hanzi + row[1].hanzi + row[2].hanzi);
    }
    // One of the three blocks is drawn. A covered hanzi keeps its pinyin, and a comma can be
    // covered too; when the draw falls on the full stop, the row stays as it was.
    EXPECT_THAT(seen, testing::UnorderedElementsAre("hǎo●，。", "hǎo好●。", "hǎo好，。"));
}

TEST(PatternDrill, RunsTwiceAndKeepsItsCoveredWordsThroughASentencesPlays) {
    for (const Language lan : allLanguages) {
        SCOPED_TRACE(toString(lan));
        Drill drill(practice, {.lan = lan});
        for (int number = 0; number < 8; ++number) {
            drill.hear();
            const std::string first = drill.sentence();
            // Numbers 0 to 3 are the first run and 4 to 7 the second. Number 5, for instance, is
            // the second sentence of the second run: it has covered words and shows "2 / 4".
            EXPECT_EQ(contains(first, "●"), number >= 4) << first;
            EXPECT_EQ(drill.get("mc.num_txt.text"), fmt::format("{} / 4", number % 4 + 1));
            drill.hear();
            // The covering is drawn at random, so an equal text shows that it was not drawn again
            // for the second play.
            EXPECT_EQ(drill.sentence(), first);
        }
        drill.run("until Main 7 200");
        EXPECT_EQ(numbersHeard(drill), "1122334411223344");
        EXPECT_THAT(drill.events("load", " failed"), IsEmpty());
    }
}

TEST(PatternDrill, CountsTheFramesOfASentence) {
    Drill kindergarten(practice);
    kindergarten.useOneSecondSounds();
    // Eight plays make up the first run and the ninth opens the second. The first seven intervals
    // are alike, whether or not the sentence changes; the eighth leads over to the second run and
    // takes 59 frames.
    kindergarten.hear(9);
    const int overTheBurst = 30 + 28 + 1;
    EXPECT_THAT(kindergarten.framesBetweenPlays(),
                ElementsAre(playToPlay, playToPlay, playToPlay, playToPlay, playToPlay, playToPlay,
                            playToPlay, overTheBurst));

    Drill elementary(lines);
    elementary.useOneSecondSounds();
    elementary.hear(3);
    // This drill waits longer between two sentences, 61 frames, than between two plays of one
    // sentence, 41.
    EXPECT_THAT(elementary.framesBetweenPlays(), ElementsAre(playToPlay, 30 + 30 + 1));
}

TEST(PatternDrill, TheElementaryOneRunsOnceAndBreaksItsLines) {
    Drill drill(lines);
    drill.hear(8);
    EXPECT_EQ(drill.sentence(), "I have three bananas \nin my bag.");
    EXPECT_DOUBLE_EQ(drill.sentenceArea().text("txt").y(), 29.05);
    EXPECT_EQ(drill.page(), "4 / 4");
    EXPECT_EQ(drill.stars(), "3");
    drill.run("until Main 7 200");
    EXPECT_EQ(numbersHeard(drill), "11223344");
    EXPECT_THAT(drill.events("load", "BGM"), IsEmpty());
}

TEST(PatternDrill, TriesAnElementaryPictureInTwoFormatsAndGoesOnWithoutIt) {
    const struct {
        int month;
        int week;
        int half;
        std::vector<std::string> asked;
    } cases[] = {
        {1, 3, 0, {"3/jpg/3-1.jpg failed", "3/jpg/7-1.png failed", "3/mp3/eng/1.mp3 ok"}},
        {2, 1, 1, {"1/jpg/5-5.jpg failed", "1/jpg/1-5.png failed", "1/mp3/eng/5.mp3 ok"}},
    };
    for (const auto& [month, week, half, asked] : cases) {
        Drill drill(lines, {.month = month, .week = week});
        drill.state.stepEle_sub_num = half;
        // Both formats fail, so the list shows the order: a .jpg, a .png under another number,
        // then the sound all the same. Week 3 of month 1 asks for 3 and then 7, week 1 of month 2
        // for 5 and then 1: the week and the week plus four, in either order.
        drill.rig.transport.inject("/jpg/", {.fail = true});
        drill.hear();
        EXPECT_THAT(drill.tails("load", "/02_Patterns_", "/02_Patterns_"), ElementsAreArray(asked));
    }
}

TEST(PatternDrill, ASentenceWhosePictureFailsShowsNoPictureOfAnother) {
    for (const auto& [scene, pictures] :
         {std::pair{practice, "/jpg/{}.jpg"}, std::pair{lines, "/jpg/1-{}."}}) {
        SCOPED_TRACE(scene);
        Drill drill(scene);
        // fmt::runtime is needed because the pattern is not a compile-time constant. In the second
        // drill sentence 2 gives "/jpg/1-2.", whose open end fits either format.
        drill.rig.transport.inject(fmt::format(fmt::runtime(pictures), 2), {.fail = true});
        const auto showsPicture = [&] {
            return drill.get("mc.motion_set_mc.frame") == "2" &&
                   drill.shell.clip.clip("mc.motion_set_mc.ibox_mc.loader_mc").numChildren() == 1;
        };
        drill.hear();
        EXPECT_TRUE(showsPicture());
        drill.press("next");
        drill.hear();
        EXPECT_FALSE(showsPicture());
        // Its second play asks for the picture again.
        drill.hear();
        EXPECT_FALSE(showsPicture());
        drill.press("next");
        drill.hear();
        EXPECT_TRUE(showsPicture());
        // One that fails only at a further play is still the sentence's own.
        drill.rig.transport.inject(fmt::format(fmt::runtime(pictures), 3), {.fail = true});
        drill.hear();
        EXPECT_TRUE(showsPicture());
        EXPECT_EQ(numbersHeard(drill), "12233");
    }
}

TEST(PatternDrill, APauseHoldsASoundAGapOrALoadForJustAsLongAsItLasts) {
    // The unscramble drill's plays come round in the same way, but it has no keys.
    for (const auto& [scene, pause] :
         {std::pair{practice, "key 13"}, {"26_Unscramble", "click mc.ques_con_set_mc.stop_btn"}}) {
        // Frame 12 lies in the sound, 34 in the gap after its 30 frames, and 40 just before the
        // next play, which is due at 41.
        for (const int framesIn : {12, 34, 40}) {
            SCOPED_TRACE(fmt::format("{} {}", scene, framesIn));
            Drill drill(scene);
            drill.useOneSecondSounds();
            drill.hear();
            const auto begun = drill.rig.stage.ticks();
            drill.rig.tick(framesIn);
            drill.run(fmt::format("{}\ntick 100", pause));
            EXPECT_THAT(drill.heard(), SizeIs(1));
            drill.press("play");
            drill.hear();
            // Wherever the pause falls, the next play comes 141 frames after the first, so what
            // had passed before the pause still counts.
            EXPECT_EQ(drill.rig.stage.ticks() - begun, playToPlay + 100);
        }
    }

    Drill loading(practice);
    loading.useOneSecondSounds(1s);
    // The pause outlasts the load, as one second is 30 frames, but the sound has to wait for the
    // second key 13.
    loading.run("tick 15\nkey 13\ntick 100");
    EXPECT_THAT(loading.heard(), IsEmpty());
    loading.run("key 13\ntick 25");
    EXPECT_THAT(loading.heard(), SizeIs(1));
}

TEST(PatternDrill, TheRepeatCountAppliesToTheSentenceUnderWay) {
    Drill drill(practice);
    drill.hear();
    // Three presses take the count from 2 to 5, so sentence 1 gets a third play. The press further
    // down wraps it round to 1: sentence 1 is left at once, and 2 and 3 are heard once each.
    drill.run("key 53\nkey 53\nclick mc.lan_btn_mc.playNum_btn");
    drill.hear(2);
    drill.run("key 53");
    drill.hear(2);
    EXPECT_EQ(numbersHeard(drill), "11123");
}

TEST(PatternDrill, NextLeadsIntoTheSecondRunButPreviousNeverBack) {
    Drill drill(practice);
    drill.hear();
    // The first prev does nothing on sentence 1; next and prev give 2 and 1. After the stop, four
    // presses of next give 2, 3, 4 and sentence 1 of the second run, where prev is refused. Three
    // more give 2, 3 and 4, and the last has nowhere to go.
    for (const char* button : {"prev", "next", "prev", "stop", "next", "next", "next", "next",
                               "prev", "next", "next", "next", "next"}) {
        drill.press(button);
        drill.run("tick 2");
    }
    EXPECT_EQ(numbersHeard(drill), "1212341234");
    EXPECT_THAT(drill.sentence(), HasSubstr("●"));
    // Seven of the eight sentences of both runs have been left behind; going back and forth at the
    // start added no star. The stop button is back because the press of next ended the pause.
    EXPECT_EQ(drill.stars(), "7");
    EXPECT_EQ(drill.get("mc.ques_con_set_mc.stop_btn.visible"), "true");
}

TEST(PatternDrill, NextInTheGapAfterASentenceSkipsNothing) {
    Drill drill(lines);
    drill.useOneSecondSounds();
    drill.hear(2);
    // The sound ends after 30 frames and sentence 2 is due at 61, so this stands in the gap. The
    // press has to replace the change that is already due; if both counted, sentence 2 would be
    // skipped.
    drill.run("tick 40");
    drill.press("next");
    drill.hear(3);
    EXPECT_EQ(numbersHeard(drill), "11223");
    EXPECT_EQ(drill.stars(), "2");
}

TEST(PatternDrill, WhileAPlayLoadsOnlyTheLanguageCanChange) {
    for (const char* slowFile : {"/jpg/1.jpg", "/eng/1.mp3"}) {
        SCOPED_TRACE(slowFile);
        Drill drill(practice);
        drill.rig.transport.inject(slowFile, {.delay = 1s});
        // Key 54 is ignored while the picture or the sound loads. Key 50 is taken: the sentence
        // starts over in Korean, and its English sound is never heard.
        drill.run("tick 15\nkey 54\nkey 50");
        drill.hear(2);
        EXPECT_THAT(drill.heard(), ElementsAre("kor/1.mp3", "kor/1.mp3"));
        EXPECT_EQ(drill.sentence(), "너는 사과를 좋아하니?");
        EXPECT_THAT(drill.events("load", "/jpg/1.jpg ok"), SizeIs(2));
    }
}

TEST(PatternDrill, ALanguageChangeInAPauseShowsAtOnceAndIsHeardFromTheNextPlay) {
    Drill drill(practice);
    drill.hear();
    drill.run("tick 5\nkey 13\nkey 51");
    EXPECT_EQ(drill.sentence(), "你喜欢苹果吗？");
    drill.run("key 13");
    drill.hear();
    // The second eng/1.mp3 is the held sound going on after the pause.
    EXPECT_THAT(drill.heard(), ElementsAre("eng/1.mp3", "eng/1.mp3", "chi/1.mp3"));
}

TEST(PatternDrill, TwoLinesOfEnglishStandALittleLowerAfterALanguageChangeUntilTheyAreHeard) {
    Drill drill(practice);
    const TextField& txt = drill.sentenceArea().text("txt");
    drill.hear(5);
    ASSERT_EQ(txt.numLines(), 2) << drill.sentence();
    EXPECT_DOUBLE_EQ(txt.y(), -14.45);
    // It had to shrink, and each change of language fits it again to the same size.
    const double size = txt.look().size;
    const auto backToEnglish = [&] {
        // The drill has four languages, so four changes lead back to the one it started from.
        for (int change = 0; change < 4; ++change) drill.nextLanguage();
        EXPECT_EQ(txt.look().size, size);
    };

    // Running, until the English sound has come.
    drill.rig.transport.inject("/mp3/eng/", {.delay = 1s});
    backToEnglish();
    drill.run("tick 10");
    // This is 4 below the usual place, since y grows downwards.
    EXPECT_DOUBLE_EQ(txt.y(), -10.45);
    drill.hear();
    EXPECT_DOUBLE_EQ(txt.y(), -14.45);

    // In a pause, through the rest of the play that it holds, until the next play.
    drill.press("stop");
    backToEnglish();
    drill.run("tick 60");
    EXPECT_DOUBLE_EQ(txt.y(), -10.45);
    drill.press("play");
    drill.hear();
    EXPECT_DOUBLE_EQ(txt.y(), -14.45);
}

TEST(PatternDrill, AChangeToChineseCoversItsBlocksAnewWhenTheirSoundArrives) {
    Drill drill(practice, {.lan = Language::kor});
    // Leaving four sentences leads into the second run, where words are covered.
    for (int number = 0; number < 4; ++number) {
        drill.hear();
        drill.press("next");
    }
    drill.rig.transport.inject("/mp3/chi/", {.delay = 1s});
    std::set<bool> changed;
    for (int change = 0; change < 6; ++change) {
        drill.nextLanguage();
        drill.run("tick 2");
        const std::string atTheChange = drill.sentence();
        EXPECT_TRUE(contains(atTheChange, "●")) << atTheChange;
        drill.hear();
        // The covering at the change and the one at the sound are drawn separately and can agree
        // by chance, so one difference in six changes is enough.
        changed.insert(drill.sentence() != atTheChange);
        // Three more changes lead from Chinese back to Korean, so each round begins with the same
        // change.
        for (int back = 0; back < 3; ++back) drill.nextLanguage();
    }
    EXPECT_TRUE(changed.contains(true));
}

TEST(PatternDrill, ASentenceWithoutASoundIsShownAndCanBeLeft) {
    Drill drill(lines);
    drill.rig.transport.inject("/eng/1.mp3", {.fail = true});
    // Without a sound there is no play to count and nothing that leads on, so the drill stays on
    // sentence 1 until next is pressed.
    drill.run("tick 100");
    EXPECT_EQ(drill.sentence(), "Do you like apples?");
    drill.press("next");
    drill.hear();
    EXPECT_EQ(numbersHeard(drill), "2");
}

TEST(PatternDrill, EveryReviewPassStartsAfresh) {
    Drill drill(practice, {.month = 4}, {"orgMode=ACA"});
    drill.hear();
    drill.run("key 50\nkey 53\nuntil Main 7");
    // Key 53 has raised the count to 3, so the eight sentences of both runs make 24 Korean plays,
    // not counting the English one heard before. The later halves make 16 each: they are back to
    // English and to two plays.
    EXPECT_THAT(drill.events("play", "/3-12/03_Pattern_Practice/mp3/kor/"), SizeIs(24));
    for (const std::string half : {"3-34", "4-12", "4-34", "5-12", "5-34"}) {
        EXPECT_THAT(drill.events("play", half + "/03_Pattern_Practice/mp3/eng/"), SizeIs(16));
    }
}

TEST(PatternDrill, PlaysMoreSentencesThanTheStarsHaveRoomForAndSaysSo) {
    std::string data = "<pattern>";
    for (int number = 1; number <= 9; ++number) {
        data += fmt::format(
            "<sentence><text>Line {0}.</text><kor>{0}</kor><chi>好(hǎo)</chi>"
            "<cuePoint>0</cuePoint></sentence>",
            number);
    }
    Drill drill(practice);
    drill.useData(data + "</pattern>");
    drill.useOneSecondSounds();
    const auto diagnostics = diagnosticsOf([&] { drill.hear(); });
    EXPECT_THAT(diagnostics, testing::Contains(HasSubstr("9 sentences, more than 8")));
    // Sentence 1 was already heard while the diagnostics were gathered. The ninth is reported as
    // too many but must still be reached and shown.
    for (int number = 2; number <= 9; ++number) {
        drill.press("next");
        drill.hear();
    }
    EXPECT_EQ(drill.get("mc.num_txt.text"), "9 / 9");
    EXPECT_EQ(drill.sentence(), "Line 9.");
}

TEST(PatternDrill, LongTextsStayOnTheirPanel) {
    std::string english, chinese;
    for (int i = 0; i < 30; ++i) {
        english += "word ";
        chinese += "好(hǎo)";
    }
    const auto entries = [&](std::string_view tag) {
        return fmt::format("<{0}>{1}</{0}><kor>가</kor><chi>{2}</chi>", tag, english, chinese);
    };
    // Each drill reads its own element, and the English text has a different tag in each, so one
    // document serves both.
    const std::string data =
        fmt::format("<pattern><sentence>{}</sentence></pattern><patterns>{}</patterns>",
                    entries("text"), entries("eng"));

    for (const auto& [scene, rows] : {std::pair{practice, 1}, std::pair{lines, 2}}) {
        SCOPED_TRACE(scene);
        Drill drill(scene);
        drill.useData(data);
        drill.hear();
        EXPECT_LE(drill.sentenceArea().text("txt").textHeight(), 190);

        drill.nextLanguage();
        drill.nextLanguage();
        const Clip& row = drill.sentenceArea().clip("chi_loader_mc");
        EXPECT_LE(row.stageBounds().width, 1100);
        EXPECT_NEAR(row.stageBounds().center().x, 640, 1);
        // Index 24 is the 25th of the 30 blocks. In 23_Patterns it stands at x 0 and so begins a
        // second row; in the practice the blocks stay in one row, which still has to fit the
        // width.
        EXPECT_EQ(row.children().at(24)->x() == 0 ? 2 : 1, rows);
    }
}

}  // namespace
}  // namespace vovo
