/*
 * Plays the two quiz scenes as a learner would and checks what they show, play and load. Commands
 * go in as text through `run`, and results come back as clip properties and as a log of load and
 * play events. A test puts its replies, delays or failures into the transport before `openStep`,
 * so that the first load already meets them. From then on `awaitQuestion`, which returns once the
 * clock has started, takes turns with clicks and counted frames. Many checks therefore depend on
 * the exact number of ticks before them.
 */
#include <set>

#include "course/Course.h"

namespace vovo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// The two scenes ask the same words, but this one loads a .jpg for a word and the other a file
// under word_swf.
const std::string pictureQuiz = "09_Game_And_Activity";
const std::string movieQuiz = "18_Game_And_Activity";
// The right answer is in this box at every question. What changes sides is the frame of
// mc.text_set_mc, so a test can answer rightly without reading the boxes.
const std::string rightBox = "mc.text_set_mc.text_mc1";
const std::string otherBox = "mc.text_set_mc.text_mc2";

struct Quiz : Course {
    explicit Quiz(const std::vector<std::string>& settings = {}) : Course(settings) {}

    // Throws instead of using an ASSERT, which would leave only this helper and let the test go on
    // with a quiz that is stuck.
    void await(const std::function<bool()>& done) {
        if (!rig.runUntil(done, 1000)) throw std::runtime_error("the quiz stands still");
    }
    bool isOver() { return !shell.step(); }
    // The timer rests on frame 1 and leaves it when a question opens. `isOver` comes first because
    // the timer's path is only worth asking for while the step is still there.
    bool clockRuns() { return !isOver() && get("mc.timer_mc.frame") != "1"; }
    void awaitQuestion() {
        await([&] { return clockRuns(); });
    }
    void press(std::string_view button) {
        run(fmt::format("click mc.ques_con_set_mc.{}_btn", button));
    }
    // The play button shows only during a pause, so its visibility serves as the pause flag.
    bool isPaused() { return get("mc.ques_con_set_mc.play_btn.visible") == "true"; }
    std::string stars() { return get("mc.start_txt_move_mc.mc.star_txt.text"); }

    /// All that a box shows, in whichever language.
    std::string textOf(const std::string& box) {
        // Joins the fields of all the languages. The result equals a single word only if the
        // fields not in use are empty, so a text left over from another language fails the
        // comparison too.
        std::string text;
        for (const char* field : {"text_", "kor_text_", "chi_txt", "vie_txt"}) {
            text += get(fmt::format("{}.mc.mc_.{}.text", box, field));
        }
        return text;
    }
    // Gives what follows "mp3/" in the played paths, such as "eng/Apple.mp3", in the order of
    // playing and with repeats.
    std::vector<std::string> heard() { return tails("play", "words/mp3", "mp3/"); }

    /// Answers every question rightly, and tells the words that were asked.
    std::vector<std::string> playToTheEnd() {
        std::vector<std::string> asked;
        for (;;) {
            // Waits for either outcome, because after the last answer no clock starts again. The
            // click below has to stop the clock, or the next round would record the same word
            // twice.
            await([&] { return isOver() || clockRuns(); });
            if (isOver()) return asked;
            asked.push_back(textOf(rightBox));
            EXPECT_NE(textOf(otherBox), asked.back());
            run("click " + rightBox);
        }
    }
};

TEST(ListeningQuiz, OnlyARightAnswerWinsAStarButTheWordIsAlwaysHeardAgainAndMarked) {
    for (const std::string& scene : {pictureQuiz, movieQuiz}) {
        SCOPED_TRACE(scene);
        Quiz quiz;
        quiz.openStep({}, scene);
        std::set<std::string> sides;
        // The empty string stands for no answer at all: the time runs out. Right, wrong, late,
        // right, wrong makes two stars.
        for (const std::string& answer : {rightBox, otherBox, std::string(), rightBox, otherBox}) {
            quiz.awaitQuestion();
            sides.insert(quiz.get("mc.text_set_mc.frame"));
            // The wait ends on timer frame 2, so 116 ticks lead to frame 118 with the clock still
            // running. One more tick uses up the time.
            quiz.run("tick 116");
            ASSERT_TRUE(quiz.clockRuns());
            quiz.run(answer.empty() ? "tick 1" : "click " + answer);
            EXPECT_EQ(quiz.get("mc.effect_mc.frame") == "5", answer != rightBox);
            EXPECT_EQ(quiz.shell.clip.clip(rightBox).currentLabel(), "right");
            EXPECT_EQ(quiz.shell.clip.clip(otherBox).currentLabel(), "wrong");
            // The right box is clicked once more during the feedback. If that counted, the stars
            // below would be more than 2.
            quiz.run("tick 5\n click " + rightBox + "\n tick 40");
        }
        EXPECT_EQ(quiz.stars(), "2");
        EXPECT_THAT(sides, SizeIs(2));
        quiz.run("until Main 6 30");
        // Each word is heard twice, once before its question and once after the answer, whether
        // that was right, wrong or missing.
        EXPECT_THAT(quiz.heard(), ElementsAre("eng/Apple.mp3", "eng/Apple.mp3", "eng/Banana.mp3",
                                              "eng/Banana.mp3", "eng/Grapes.mp3", "eng/Grapes.mp3",
                                              "eng/Orange.mp3", "eng/Orange.mp3",
                                              "eng/Strawberry.mp3", "eng/Strawberry.mp3"));
        EXPECT_THAT(quiz.events("load", " failed"), IsEmpty());
        EXPECT_THAT(quiz.events("play", "BGM.mp3"), SizeIs(1));
    }
}

TEST(ListeningQuiz, NoControlInAnyPhaseSkipsAWordOrAsksItTwice) {
    const struct {
        std::string commands;
        std::vector<std::string> asked;
        bool pauses = false;
    } controls[] = {
        {"click mc.ques_con_set_mc.stop_btn", {"grapes", "orange", "strawberry"}, true},
        {"click mc.ques_con_set_mc.prev_btn", {"banana", "grapes", "orange", "strawberry"}},
        {"key 13\n click mc.ques_con_set_mc.next_btn", {"orange", "strawberry"}},
        {"key 13\n click mc.lan_btn_mc.eng_btn", {"포도", "오렌지", "딸기"}},
    };
    // The order matters: the setup below compares with >=, so a later phase passes through the
    // steps of all those before it.
    enum Phase { picture, preWait, soundLoad, play, gap, question, feedback };

    for (const auto& [scene, slowPicture] :
         {std::pair{pictureQuiz, "grapes.jpg"}, std::pair{movieQuiz, "word_swf/grapes"}}) {
        for (const auto& control : controls) {
            for (const Phase phase : {picture, preWait, soundLoad, play, gap, question, feedback}) {
                SCOPED_TRACE(
                    fmt::format("{}: {} in phase {}", scene, control.commands, int(phase)));
                Quiz quiz({"orgMode=ACA"});
                // Slows both files of the third word, so that the phases in which they load last
                // long enough to be hit by a fixed number of ticks.
                for (const char* file : {slowPicture, "Grapes.mp3"}) {
                    quiz.rig.transport.inject(file, {.delay = std::chrono::milliseconds(300)});
                }
                quiz.openStep({}, scene);
                // Two presses of key 54 go on from apple to grapes before any sound has played.
                // The first sound in `heard` is therefore that of grapes.
                quiz.run("tick 15\n key 54\n key 54");
                if (phase >= preWait) quiz.run("tick 15");
                if (phase >= soundLoad) quiz.run("tick 18");
                if (phase >= play) quiz.await([&] { return !quiz.heard().empty(); });
                if (phase >= gap) quiz.run("tick 35");
                if (phase >= question) quiz.awaitQuestion();
                if (phase >= feedback) quiz.run("click " + rightBox + "\n tick 10");

                quiz.run(control.commands);
                if (control.pauses) {
                    // A picture that arrives would end the pause by itself.
                    quiz.rig.tick(phase == picture ? 3 : 200);
                    quiz.press("play");
                }
                EXPECT_FALSE(quiz.isPaused());
                auto expected = control.asked;
                // Here grapes was already answered when the pause came, so only orange and
                // strawberry are left. The other controls leave the word or start it again, and
                // their lists hold for this phase too.
                if (phase == feedback && control.pauses) expected.erase(expected.begin());
                EXPECT_EQ(quiz.playToTheEnd(), expected);
                if (control.pauses) {
                    // Three words, heard twice each, make 6. A pause in the middle of a sound may
                    // neither drop a play nor add one.
                    EXPECT_THAT(quiz.heard(), SizeIs(6));
                }
            }
        }
    }
}

TEST(ListeningQuiz, APauseHoldsTheClockAndLastsThroughAnAnswerUntilTheNextPicture) {
    Quiz quiz;
    quiz.openStep({}, pictureQuiz);
    quiz.awaitQuestion();
    // The clock stands on frame 2 when the wait ends, and 10 ticks bring it to 12. The 300 paused
    // frames are far more than the time for a question, so a clock that ran on would show.
    quiz.run("tick 10\n key 13\n tick 300");
    EXPECT_EQ(quiz.get("mc.timer_mc.frame"), "12");
    quiz.run("click " + rightBox + "\n tick 40");
    EXPECT_EQ(quiz.stars(), "1");
    EXPECT_TRUE(quiz.isPaused());
    quiz.awaitQuestion();
    EXPECT_EQ(quiz.textOf(rightBox), "banana");
    EXPECT_FALSE(quiz.isPaused());
}

TEST(ListeningQuiz, PreviousAndNextMoveTheStarsAndStopAtTheEnds) {
    Quiz quiz;
    quiz.openStep({}, movieQuiz);
    quiz.awaitQuestion();
    // There is nothing before the first word, so the press must leave the running question alone.
    quiz.press("prev");
    EXPECT_TRUE(quiz.clockRuns());
    quiz.run("click " + otherBox);
    quiz.awaitQuestion();
    quiz.press("prev");
    EXPECT_EQ(quiz.stars(), "0");
    // Four presses lead from the first word to the fifth and bring 4 stars. The last two find no
    // further word and change nothing.
    for (int i = 0; i < 6; ++i) quiz.press("next");
    EXPECT_EQ(quiz.stars(), "4");
    EXPECT_THAT(quiz.playToTheEnd(), ElementsAre("strawberry"));
}

TEST(ListeningQuiz, ALanguageChangeKeepsBothWordsAndThePlaysThatAreLeft) {
    Quiz quiz({"vieMode=VIE"});
    quiz.rig.transport.inject(
        "data.xml", {.reply = "<data><words><word>apple</word><word>pear</word><kor>사과</kor>"
                              "<kor>배</kor><chi>苹(píng)果(guǒ)</chi><chi>梨(lí)</chi>"
                              "<vie>táo</vie><vie>lê</vie></words></data>"});
    quiz.openStep({}, pictureQuiz);
    quiz.run("tick 15");
    for (int i = 0; i < 8; ++i) quiz.run("click mc.playNum_btn");
    // The second English play has begun but the round is not over, so the first language change
    // below falls into the middle of it.
    quiz.await([&] { return quiz.heard().size() == 2; });

    // The first change comes after two plays and leaves 3 for the new language. The next two come
    // at an open question and give 4 plays each.
    for (const auto& [boxes, sound, plays] : {std::tuple{"사과 배", "kor/Apple.mp3", 3},
                                              {"苹果 梨", "chi/Apple.mp3", 4},
                                              {"táo lê", "vie/Apple.mp3", 4}}) {
        quiz.forgetEvents();
        // The click follows the change at once and must not count as an answer: apple is still the
        // word asked afterwards, with pear beside it.
        quiz.run("key 49\n click " + rightBox);
        quiz.awaitQuestion();
        EXPECT_EQ(quiz.textOf(rightBox) + " " + quiz.textOf(otherBox), boxes);
        EXPECT_EQ(quiz.heard(), std::vector<std::string>(plays, sound));
    }
    // Changing the language inside the quiz leaves the language chosen for the course as it was.
    EXPECT_EQ(quiz.state.choiceLan, Language::eng);
}

TEST(ListeningQuiz, AWordThatReadsLikeTheRightOneIsNeverOffered) {
    Quiz quiz;
    quiz.rig.transport.inject("data.xml",
                              {.reply = "<data><words><word>apple</word><word>pear</word>"
                                        "<kor>배</kor><kor>배</kor><chi/><chi/></words></data>"});
    quiz.openStep({}, pictureQuiz);
    quiz.awaitQuestion();
    EXPECT_EQ(quiz.textOf(otherBox), "pear");
    // Both words read 배 in Korean and both are blank in Chinese. With no different word to offer,
    // the other box is hidden instead of showing a second right answer.
    quiz.run("key 50");
    quiz.awaitQuestion();
    EXPECT_EQ(quiz.get(otherBox + ".visible"), "false");
}

TEST(ListeningQuiz, AReviewMakesAPassForEachHalfAndKeepsOnlyTheStars) {
    const struct {
        ReviewChoice review;
        std::vector<std::string> halves;
    } reviews[] = {
        {ReviewChoice::B, {"4-12", "4-34"}},
        {ReviewChoice::ALL, {"3-12", "3-34", "4-12", "4-34", "5-12", "5-34"}},
    };
    for (const auto& [review, halves] : reviews) {
        Quiz quiz({"orgMode=ACA"});
        quiz.openStep({.month = 4, .review = review}, pictureQuiz);
        for (std::size_t pass = 0; pass < halves.size(); ++pass) {
            quiz.awaitQuestion();
            // The latest picture must come from the folder of this half, which shows that the pass
            // has moved on.
            EXPECT_THAT(quiz.events("load", ".jpg").back().what,
                        testing::HasSubstr(halves[pass] + "/02_Theme_Words/jpg/"));
            EXPECT_THAT(quiz.heard().back(), testing::StartsWith("eng/"));
            EXPECT_EQ(quiz.get("mc.playNum_btn.frame"), "1");
            EXPECT_EQ(quiz.stars(), std::to_string(5 * pass));
            // Four presses of key 54 bring four stars and the answer to the fifth word one more,
            // hence 5 * pass at the next start. Key 50 changes the language, which the next pass
            // must find back at English.
            quiz.run("key 50\n key 53\n key 54\n key 54\n key 54\n key 54");
            quiz.awaitQuestion();
            quiz.run("click " + rightBox);
        }
        quiz.run("until Main 6 100");
    }
}

TEST(ListeningQuiz, LevelOneReviewsAllThreeMonthsAsOneList) {
    Quiz quiz({"orgMode=ACA"});
    quiz.openStep({.month = 4, .lan = Language::kor}, movieQuiz);
    const auto asked = quiz.playToTheEnd();
    ASSERT_THAT(asked, SizeIs(30));
    // Three months of two halves with five words each make 30, and every fifth word is sampled.
    // The extra parentheses keep the macro from splitting its argument at the commas inside the
    // braces.
    EXPECT_THAT((std::array{asked[0], asked[5], asked[10], asked[15], asked[20], asked[25]}),
                ElementsAre("사과", "레몬", "개", "사자", "자동차", "비행기"));
    EXPECT_THAT(quiz.events("load", "word_swf"), SizeIs(30));
}

TEST(ListeningQuiz, AWordWithoutItsMediaIsNotAskedAndNextGoesOn) {
    for (const std::string& scene : {pictureQuiz, movieQuiz}) {
        SCOPED_TRACE(scene);
        Quiz quiz;
        // Only the capitalised name fails, so apple is still heard from "apple.mp3". "rapes.mp3"
        // matches either spelling and leaves grapes silent, while banana loses its picture to the
        // cut.
        quiz.rig.transport.inject("Apple.mp3", {.fail = true});
        quiz.rig.transport.inject("banana.", {.cutTo = 0.01});
        quiz.rig.transport.inject("rapes.mp3", {.fail = true});
        quiz.openStep({}, scene);
        quiz.awaitQuestion();
        // After apple the quiz stops at banana without a question, and 400 frames do not carry it
        // further. It takes a press of next to go on, and another one for grapes.
        quiz.run("click " + rightBox + "\n tick 400");
        EXPECT_EQ(quiz.textOf(rightBox), "");
        quiz.press("next");
        quiz.run("tick 400");
        EXPECT_THAT(quiz.heard(), ElementsAre("eng/apple.mp3", "eng/apple.mp3"));
        quiz.press("next");
        EXPECT_THAT(quiz.playToTheEnd(), ElementsAre("orange", "strawberry"));
    }
}

TEST(ListeningQuiz, EndsAtOnceWithoutWords) {
    for (const std::string& scene : {pictureQuiz, movieQuiz}) {
        Quiz quiz;
        quiz.rig.transport.inject("data.xml", {.reply = "<data/>"});
        quiz.openStep({}, scene);
        quiz.run("until Main 6 30");
    }
}

}  // namespace
}  // namespace vovo
