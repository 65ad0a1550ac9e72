/*
 * Follows the word step through its turns: the native word is played a chosen number of times,
 * then the record hint appears, and a recording leads to a verdict and perhaps the child's own
 * voice. The tests read the log of plays and loads for order and count, and clear it where only
 * later events matter. State that the step reads at its start, such as the half or the phonics
 * words, is set before any frame runs.
 */
#include "SpeakingCourse.h"

namespace vovo {
namespace {

using testing::ElementsAre;

constexpr auto wordField = "word_set_mc.text_mc.mc.txt";

// Two plays start one word's length plus 26 frames apart. One press raises the count to three;
// pausing during the new word lets no further play start in 200 frames, and resuming supplies the
// two still owed.
TEST(ShadowingWords, PlaysAWordAsOftenAsChosenAndHoldsTheGapWhilePaused) {
    SpeakingCourse child(wordsScene);
    child.waitForRecordHint();
    const auto plays = child.events("play");
    ASSERT_EQ(plays.size(), 2U);
    const double length = static_cast<double>(child.nativeSound().frames()) * 30 / sampleRate;
    EXPECT_NEAR(plays[1].tick - plays[0].tick, length + 26, 1);

    child.forgetEvents();
    child.click("lan_btn_mc.playNum_btn");
    child.next();
    child.click("ques_con_set_mc.stop_btn");
    child.rig.tick(200);
    EXPECT_EQ(child.events("play").size(), 1U);
    child.click("ques_con_set_mc.play_btn");
    child.waitForRecordHint();
    EXPECT_THAT(child.tails("play", ""), ElementsAre("Banana.mp3", "Banana.mp3", "Banana.mp3"));
}

// One interrupted play and a full new turn of two make three.
TEST(ShadowingWords, ListeningAgainRestartsTheTurn) {
    SpeakingCourse child(wordsScene);
    child.waitUntil([&] { return !child.events("play").empty(); });
    child.click("native_btn");
    child.rig.tick(300);
    EXPECT_EQ(child.events("play").size(), 3U);
    EXPECT_FALSE(child.shows("record_btn.record_frame_mc"));
}

// The value 1 selects the second half, so the first sound is 6.mp3 though the page says 1. Presses
// beyond either end do nothing: six from page 1 stop at 5.
TEST(ShadowingWords, KeepsWithinItsHalfAndCountsStars) {
    SpeakingCourse child(wordsScene, {.lan = Language::chi});
    child.state.stepEle_sub_num = 1;
    child.waitForRecordHint();
    EXPECT_EQ(child.tails("play", "01_Word_1/mp3/chi").at(0), "6.mp3");
    child.prev();
    EXPECT_EQ(child.page(), "1 / 5");
    for (int press = 0; press < 6; ++press) child.next();
    child.rig.tick(300);
    EXPECT_EQ(child.page(), "5 / 5");
    child.prev();
    EXPECT_EQ(child.text("start_txt_move_mc.mc.star_txt"), "3");
}

// The replay lasts 20 frames, which shows it is the newer recording and not the refused one of 60.
// Its loudness is 16384 / 32768 = 0.5.
TEST(ShadowingWords, FollowsPraiseWithTheOwnVoice) {
    SpeakingCourse child(wordsScene);
    child.waitForRecordHint();
    child.record(hum(60));
    ASSERT_TRUE(child.refused());
    child.rig.tick(100);
    EXPECT_TRUE(child.shows("my_voice_btn"));

    child.rig.transport.inject("Gorvex", {.fail = true});
    child.record(hum(20));
    child.waitUntil([&] { return child.shows("my_voice_stop_btn"); }, 72);
    EXPECT_FALSE(child.praised());
    EXPECT_NEAR(child.waitUntil([&] { return child.shows("my_voice_btn.play_frame_mc"); }), 20, 1);

    child.click("my_voice_btn");
    child.rig.tick(5);
    EXPECT_NEAR(child.rig.audio.loudness(), 0.5, 0.01);
    child.click("my_voice_stop_btn");
    EXPECT_EQ(child.loudFrames(20), 0);
}

// The pattern leaves out the first letter to fail both spellings, since the capitalised name is
// tried before the lower-case one.
TEST(ShadowingWords, GoesOnAfterMissingFiles) {
    SpeakingCourse child(wordsScene);
    child.rig.transport.inject("pple.mp3", {.fail = true});
    child.rig.transport.inject("banana.jpg", {.fail = true});
    child.rig.tick(30);
    EXPECT_THAT(child.tails("load", ".mp3"), ElementsAre("Apple.mp3 failed", "apple.mp3 failed"));
    child.next();
    EXPECT_EQ(child.text(wordField), "banana");
    EXPECT_THAT(child.tails("play", ""), ElementsAre("Banana.mp3"));
}

// The picture is looked up in lower case, but the sound first as spelt. The step is placed again
// because it was already made before the phonics state was set.
TEST(ShadowingWords, TakesAPhonicsUnitsWordsAsTheyAreSpelt) {
    SpeakingCourse child(wordsScene, {.lan = Language::kor});
    child.state.phonicsState = true;
    child.state.phonicsWordsAry = {"cAt", "dog"};
    child.rig.stage.handle(
        [&] { child.shell.placeStep(child.driver.steps.at(Scene::shadowingWords)); });
    child.rig.transport.inject(".mp3", {.fail = true});
    child.rig.tick(30);
    EXPECT_THAT(child.tails("load", "", "/words/"),
                ElementsAre(testing::StartsWith("jpg/cat.jpg"), "mp3/eng/cAt.mp3 failed",
                            "mp3/eng/cat.mp3 failed"));
    EXPECT_EQ(child.page(), "1 / 2");
    EXPECT_FALSE(child.shows("lan_btn_mc"));
}

}  // namespace
}  // namespace vovo
