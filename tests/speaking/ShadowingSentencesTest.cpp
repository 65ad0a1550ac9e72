/*
 * Plays through the sentence step with clicks and stage frames, and checks sound, graphs, verdicts
 * and the dimming of the buttons against each other. The fixture opens a fresh step for each test,
 * and its helpers read the state straight from the step's clips. Durations are counted in frames
 * at 30 a second and mostly compared with the length of the native sound, so a play must have
 * started before that length is asked for.
 */
#include "SpeakingCourse.h"

namespace vovo {
namespace {

using testing::ElementsAre;

class ShadowingSentencesTest : public testing::Test {
protected:
    Rect nativeGraph() { return child.step().child("native_canvus_mc").localBounds(); }
    Rect myGraph() { return child.step().child("my_voice_canvus_mc").localBounds(); }
    double boxWidth() { return child.step().child("size_mc2").width(); }
    bool dimmed() { return child.step().child("record_btn").alpha() < 1; }
    // Turns the samples of the native sound started last into stage frames: 88,200 samples at
    // 44,100 a second would be 60.
    double nativeFrames() {
        return static_cast<double>(child.nativeSound().frames()) * 30 / sampleRate;
    }
    /// The server refuses it, and listening again brings the buttons back.
    void recordAndListen(const Samples& voice) {
        child.record(voice);
        child.click("native_btn");
        child.waitForRecordHint();
    }

    SpeakingCourse child{sentencesScene};
};

// Two presses raise the count from one play to three. The next play starts as the last one ends,
// with no gap, and the finished graph may miss the box by no more than one frame's step.
TEST_F(ShadowingSentencesTest, DrawsEachNativePlayAcrossItsBox) {
    child.click("lan_btn_mc.playNum_btn");
    child.click("lan_btn_mc.playNum_btn");
    child.waitForRecordHint();
    const auto plays = child.events("play", "3-12/02_Patterns_1/mp3/eng/1.mp3");
    ASSERT_EQ(plays.size(), 3U);
    EXPECT_NEAR(plays[2].tick - plays[1].tick, nativeFrames(), 1);
    EXPECT_NEAR(nativeGraph().width, boxWidth(), boxWidth() / nativeFrames());
    EXPECT_EQ(nativeGraph().height, 90);
}

// Presses the button directly, since child.record() would press stop itself. The hum lasts 300
// frames so that the sound does not run out before the limit of 1.6 times the native length.
TEST_F(ShadowingSentencesTest, EndsARecordingWhenItsGraphIsFull) {
    child.waitUntil([&] { return !child.events("play").empty(); });
    child.rig.audio.hear(hum(300));
    child.click("record_btn");
    // The native voice goes on under it, and its pen takes nothing from the learner's time.
    EXPECT_NEAR(child.waitUntil([&] { return !child.rig.audio.isCapturing(); }),
                nativeFrames() * 1.6, 1);
    EXPECT_GT(nativeGraph().width, boxWidth() * 0.95);
    EXPECT_NEAR(myGraph().height, 40, 0.1);
    EXPECT_EQ(child.posts().size(), 1U);
    EXPECT_TRUE(dimmed());
}

// After the praise the learner's graph is drawn anew from the left, while the sound is replayed,
// and must end at exactly the width it had.
TEST_F(ShadowingSentencesTest, ReplaysAPassWithItsGraph) {
    child.waitForRecordHint();
    child.record(child.nativeSound());
    const double recorded = myGraph().width;
    child.waitUntil([&] { return !child.praised(); });
    EXPECT_LT(myGraph().width, recorded / 10);
    EXPECT_NEAR(child.waitUntil([&] { return !dimmed(); }), nativeFrames(), 2);
    child.rig.tick();
    EXPECT_EQ(myGraph().width, recorded);
}

// The three buttons are pressed while the step waits for the child to listen, and must neither
// capture nor sound. Listening once to the end brings them back.
TEST_F(ShadowingSentencesTest, OnlyListeningWorksAfterARefusal) {
    child.waitForRecordHint();
    child.record(hum(10));
    ASSERT_TRUE(child.refused());
    child.rig.tick(100);
    for (const auto button : {"record_btn", "my_voice_btn", "totalPlay_btn"}) child.click(button);
    EXPECT_FALSE(child.rig.audio.isCapturing());
    EXPECT_EQ(child.loudFrames(20), 0);
    EXPECT_TRUE(child.shows("native_btn.listen_frame_mc"));

    child.click("native_btn");
    EXPECT_NEAR(child.waitUntil([&] { return !dimmed(); }), nativeFrames(), 1);
}

// Here the praise comes 40 frames after the recording instead of at once, and silence follows it.
TEST_F(ShadowingSentencesTest, PraisesAFailedRequestLateAndWithoutAReplay) {
    child.waitForRecordHint();
    child.rig.transport.inject("Gorvex", {.fail = true});
    child.record(hum(30));
    EXPECT_FALSE(child.shows("loading_mc"));
    EXPECT_EQ(child.waitUntil([&] { return child.praised(); }), 40);
    EXPECT_FALSE(dimmed());
    child.waitUntil([&] { return !child.praised(); });
    EXPECT_EQ(child.loudFrames(30), 0);
}

// The recordings have different lengths so that the replay tells which one was kept: 20 loud
// frames mean the second of the first sentence, not the 10 before it or the 30 of its neighbour.
// It outlasts the change of language; the second prev finds no earlier sentence.
TEST_F(ShadowingSentencesTest, KeepsTheLatestRecordingOfEachSentenceButNotItsGraph) {
    child.waitForRecordHint();
    recordAndListen(hum(10));
    recordAndListen(hum(20));
    child.next();
    child.waitForRecordHint();
    recordAndListen(hum(30));
    child.click("lan_btn_mc.eng_btn");
    child.prev();
    child.prev();
    child.waitForRecordHint();
    EXPECT_EQ(child.tails("play", "", "mp3/").back(), "kor/1.mp3");

    child.click("my_voice_btn");
    EXPECT_TRUE(dimmed());
    EXPECT_EQ(child.loudFrames(60), 20);
    EXPECT_EQ(myGraph().width, 0);
    EXPECT_FALSE(dimmed());
}

// Two plays are chosen, yet playing both voices logs a single native play. Stopping brings the
// buttons back at once, while sound goes on for the next 30 frames.
TEST_F(ShadowingSentencesTest, PlaysBothVoicesTogether) {
    child.click("lan_btn_mc.playNum_btn");
    child.waitForRecordHint();
    recordAndListen(hum(40));
    child.forgetEvents();
    child.click("totalPlay_btn");
    child.rig.tick(10);
    EXPECT_TRUE(dimmed());
    EXPECT_GT(nativeGraph().width, myGraph().width);
    EXPECT_GT(myGraph().width, 0);

    child.click("totalPlayStop_btn");
    EXPECT_FALSE(dimmed());
    EXPECT_TRUE(child.canClick("totalPlay_btn"));
    EXPECT_EQ(child.loudFrames(30), 30);
    child.waitForRecordHint();
    EXPECT_THAT(child.tails("play", ""), ElementsAre("1.mp3"));
}

// Without a native length there is nothing to derive a limit from, so the stop button ends the
// recording.
TEST_F(ShadowingSentencesTest, RecordsUntilStoppedWithoutANativeSound) {
    child.rig.transport.inject(".mp3", {.fail = true});
    child.rig.tick(20);
    child.record(hum(300));
    EXPECT_EQ(child.posts().size(), 1U);
}

TEST_F(ShadowingSentencesTest, BreaksLinesAtTheMarkAndLongChineseAfter24Blocks) {
    std::string chinese = "@";
    for (int block = 0; block < 26; ++block) chinese += "我(wǒ) ";
    child.useWeekData("<patterns><eng>One @two.</eng><kor/><vie/><chi>" + chinese +
                      "</chi></patterns>");
    child.waitForRecordHint();
    EXPECT_EQ(child.text("motion_set_mc.eng_txt"), "One \ntwo.");

    child.click("lan_btn_mc.eng_btn");
    child.click("lan_btn_mc.kor_btn");
    EXPECT_EQ(child.text("motion_set_mc.eng_txt"), "");
    const Clip& row = child.step().clip("motion_set_mc.chi_loader_mc");
    const auto blocks = row.children();
    ASSERT_EQ(blocks.size(), 26U);
    EXPECT_EQ(dynamic_cast<Clip&>(*blocks[0]).text("chi_txt").text(), "我");
    // Index 24 is the 25th block, the first of the second line. The "@" in front makes no block of
    // its own.
    EXPECT_EQ(blocks[24]->x(), 0);
    EXPECT_EQ(row.y(), 54.55);
}

}  // namespace
}  // namespace vovo
