// When the microphone is open, in all three steps.
#include "SpeakingCourse.h"

namespace vovo {
namespace {

using namespace std::chrono_literals;

// The role play scene is ready when its record button can be pressed; the other two are waited for
// by their record hint.
void waitUntilReady(SpeakingCourse& child, std::string_view scene) {
    if (scene != rolePlayScene) return child.waitForRecordHint();
    child.waitUntil([&child] { return child.canClick("record_btn"); });
}

TEST(Microphone, IsShownListeningExactlyWhileItIs) {
    for (const auto scene : {wordsScene, sentencesScene, rolePlayScene}) {
        SCOPED_TRACE(scene);
        SpeakingCourse child(scene);
        waitUntilReady(child, scene);
        // Ticks once before it looks, so that the display has a frame in which to follow the
        // microphone.
        const auto expectListening = [&child](bool listening) {
            child.rig.tick();
            EXPECT_EQ(child.rig.audio.isCapturing(), listening);
            EXPECT_EQ(child.shows("listening_mc"), listening);
        };
        expectListening(false);

        // Leaves the rig with no microphone and keeps the list to put back below. Pressing record
        // must then give one diagnostic and show no listening.
        const auto microphones = std::exchange(child.rig.audio.microphones, {});
        EXPECT_EQ(diagnosticsOf([&child] { child.click("record_btn"); }).size(), 1U);
        expectListening(false);

        child.rig.audio.microphones = microphones;
        child.click("record_btn");
        expectListening(true);
        const Node& ring = child.step().child("listening_mc.ring_mc");
        const double quiet = ring.width();
        child.rig.audio.hear(hum(5));
        child.rig.tick(4);
        // The ring follows the loudness: with a hum it must be over a tenth wider than the width
        // taken before it.
        EXPECT_GT(ring.width(), quiet * 1.1);

        // In the role play the record button stops as well as starts; the other scenes have a
        // button for stopping.
        child.click(scene == rolePlayScene ? "record_btn" : "recordStop_btn");
        expectListening(false);
    }
}

TEST(Microphone, DropsItsRecordingWhenTheTextChanges) {
    for (const auto scene : {wordsScene, sentencesScene}) {
        // One child goes through all three buttons, so each round starts from what the last one
        // left: next, then prev back to the first text, then the language.
        SpeakingCourse child(scene);
        for (const auto button :
             {"ques_con_set_mc.next_btn", "ques_con_set_mc.prev_btn", "lan_btn_mc.eng_btn"}) {
            SCOPED_TRACE(fmt::format("{} {}", scene, button));
            child.waitForRecordHint();
            child.rig.audio.hear(hum(10));
            child.click("record_btn");
            child.rig.tick(10);
            child.click(button);
            EXPECT_FALSE(child.rig.audio.isCapturing());
            // The new text has to be ready before the voice button is tried.
            child.waitForRecordHint();
            child.click("my_voice_btn");
            // Almost nothing may sound, since the recording is gone. One frame is allowed.
            EXPECT_LE(child.loudFrames(10), 1);
            // A dropped recording must not be sent to be scored either.
            EXPECT_TRUE(child.posts().empty());
        }
    }
}

TEST(Leaving, ClosesTheMicrophoneAndLeavesTheNextScreenSilent) {
    const auto recording = [](SpeakingCourse& child) { child.click("record_btn"); };
    const auto scoring = [](SpeakingCourse& child) {
        // The answer is held for a second and then fails, so it is still awaited when the child
        // leaves and falls due while the next screen is being listened to.
        child.rig.transport.inject("Gorvex", {.delay = 1s, .fail = true});
        child.record(hum(10));
        EXPECT_TRUE(child.shows("loading_mc"));
    };
    const auto loading = [](SpeakingCourse& child) {
        child.rig.transport.inject(".mp3", {.delay = 1s});
        child.click("native_btn");
    };
    // Leaves in the middle of a playback: 100 frames are recorded, and only the first few have
    // sounded by then.
    const auto playingBack = [](SpeakingCourse& child) {
        child.rig.audio.hear(hum(100));
        child.click("record_btn");
        child.rig.tick(100);
        child.click("record_btn");
        child.click("play_btn");
        EXPECT_EQ(child.loudFrames(5), 5);
    };
    // The lambdas are held as plain function pointers, so they must not capture anything. Scoring
    // is tried only in the words and sentences scenes.
    const std::pair<std::string_view, void (*)(SpeakingCourse&)> cases[] = {
        {wordsScene, recording},     {wordsScene, scoring},     {wordsScene, loading},
        {sentencesScene, recording}, {sentencesScene, scoring}, {sentencesScene, loading},
        {rolePlayScene, recording},  {rolePlayScene, loading},  {rolePlayScene, playingBack}};
    for (const auto& [scene, busy] : cases) {
        SCOPED_TRACE(scene);
        SpeakingCourse child(scene);
        waitUntilReady(child, scene);
        busy(child);
        child.rig.tick(5);
        // Taken just before leaving, so that a scoring request already sent is allowed but leaving
        // may not add another.
        const auto sent = child.posts().size();
        child.run("click con_btn_set_mc.main_btn");
        EXPECT_FALSE(child.rig.audio.isCapturing());
        // 150 frames are five seconds, long enough for the delayed sound or answer to arrive and
        // be noticed if it still had an effect.
        EXPECT_EQ(child.loudFrames(150), 0);
        EXPECT_EQ(child.shell.clip.currentScene(), mainScene);
        EXPECT_EQ(child.posts().size(), sent);
    }
}

// With empty week data no button is pressed: each scene has to go back to Main by itself instead
// of waiting for a text.
TEST(Leaving, HappensByItselfWhenThereIsNothingToSay) {
    for (const auto scene : {wordsScene, sentencesScene, rolePlayScene}) {
        SpeakingCourse child(scene);
        child.useWeekData("");
        child.run("until Main 6 40");
    }
}

}  // namespace
}  // namespace vovo
