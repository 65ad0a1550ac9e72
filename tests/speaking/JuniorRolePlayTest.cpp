/*
 * Drives the role play scene as a child would, by clicks and ticks, and checks its pages, sounds,
 * pictures and recording. The scene first plays through its pages with the buttons locked, so a
 * test that needs them calls listenThrough() first. A recording keeps the page turns along with
 * the voice, and playBack() reads those turns back as pairs of frame and page. Events pile up from
 * the start, so tests call forgetEvents() before a stretch they want to look at alone.
 */
#include "SpeakingCourse.h"

namespace vovo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;

constexpr auto sentenceField = "motion_set_mc.text_mc.split_loader_mc.txt";
constexpr auto starField = "start_txt_move_mc.mc.star_txt";

// The record button works again only when the listening is over, which makes it the sign to wait
// for.
void listenThrough(SpeakingCourse& child) {
    child.waitUntil([&child] { return child.canClick("record_btn"); });
}

/// Presses play, and tells each page that shows with the frame on which it came.
std::vector<std::pair<int, std::string>> playBack(SpeakingCourse& child) {
    child.click("play_btn");
    std::vector<std::pair<int, std::string>> shown{{0, child.page()}};
    // Each tick comes before the look at the page, so the number is that of ticks since the press.
    // The turn back to the first page at the end is noted too. The limit keeps a playback that
    // never ends from hanging the test.
    for (int frame = 1; frame < 1000 && !child.canClick("record_btn"); ++frame) {
        child.rig.tick();
        if (child.page() != shown.back().second) shown.emplace_back(frame, child.page());
    }
    return shown;
}

TEST(JuniorRolePlay, ListensToEveryPageBeforeItsButtonsWork) {
    SpeakingCourse child(rolePlayScene);
    child.click("lan_btn_mc.playNum_btn");
    child.waitUntil([&] { return !child.events("play").empty(); });
    // The length of the sound in ticks, at 30 a second: a sound of two seconds gives 60.
    const double length = static_cast<double>(child.nativeSound().frames()) * 30 / sampleRate;
    for (const auto button : {"native_btn", "record_btn", "play_btn", "ques_con_set_mc.next_btn"}) {
        EXPECT_FALSE(child.canClick(button)) << button;
    }
    listenThrough(child);

    EXPECT_THAT(
        child.tails("play", "02_Patterns_1/mp3/eng"),
        ElementsAre("1.mp3", "1.mp3", "2.mp3", "2.mp3", "3.mp3", "3.mp3", "4.mp3", "4.mp3"));
    const auto plays = child.events("play");
    // The same page is heard again 10 ticks after its sound ends, and the next page follows after
    // 30, each with one tick more and one of leeway.
    EXPECT_NEAR(plays[1].tick - plays[0].tick, length + 10 + 1, 1);
    EXPECT_NEAR(plays[2].tick - plays[1].tick, length + 30 + 1, 1);
    EXPECT_EQ(child.text(starField), "4");
    EXPECT_EQ(child.text(sentenceField), "I have three bananas \nin my bag.");
    // Nothing has been recorded yet, so pressing play turns no page.
    EXPECT_THAT(playBack(child), ElementsAre(Pair(0, "1 / 4")));
}

TEST(JuniorRolePlay, TurnsItsPagesOnTheRecordedFrames) {
    SpeakingCourse child(rolePlayScene);
    listenThrough(child);
    child.forgetEvents();
    child.rig.audio.hear(hum(300));
    child.click("record_btn");
    EXPECT_FALSE(child.canClick("play_btn"));
    // On the first page this has nowhere to go, and the playback below shows no trace of it, nor
    // of the stop button.
    child.prev();
    child.rig.tick(90);
    child.next();
    child.click("ques_con_set_mc.stop_btn");
    child.rig.tick(60);
    child.next();
    child.rig.tick(50);
    child.prev();
    child.rig.tick(40);
    child.click("record_btn");
    EXPECT_EQ(child.text(sentenceField), "Yes, I like red apples.");
    EXPECT_EQ(child.text(starField), "5");

    // The frames are running sums of the ticks between the turns: 90, then 90 + 60 = 150, then
    // 200. The recording ends at 240, where the first page comes back.
    EXPECT_THAT(playBack(child),
                ElementsAre(Pair(0, "1 / 4"), Pair(90, "2 / 4"), Pair(150, "3 / 4"),
                            Pair(200, "2 / 4"), Pair(240, "1 / 4")));
    EXPECT_THAT(child.events("play"), IsEmpty());
    EXPECT_THAT(child.posts(), IsEmpty());

    // The play button also stops. After 100 frames the playback is past the turn at 90, so the
    // stop has to bring back the first page as well as silence.
    child.click("play_btn");
    EXPECT_EQ(child.loudFrames(100), 100);
    child.click("play_btn");
    EXPECT_EQ(child.loudFrames(100), 0);
    EXPECT_EQ(child.page(), "1 / 4");
}

TEST(JuniorRolePlay, ALanguageChangeEndsARecordingOrPlaybackAndKeepsTheRecording) {
    SpeakingCourse child(rolePlayScene);
    listenThrough(child);
    child.click("record_btn");
    child.next();
    child.rig.tick(20);
    // Four presses within one frame from page 2 of 4: the turns stop at the last page, and
    // playback shows only where they ended.
    for (int press = 0; press < 4; ++press) child.next();
    child.rig.tick(20);
    child.forgetEvents();
    child.click("lan_btn_mc.eng_btn");
    EXPECT_FALSE(child.rig.audio.isCapturing());
    listenThrough(child);

    child.click("play_btn");
    child.click("lan_btn_mc.kor_btn");
    listenThrough(child);
    // The button's name is not that of the language it brings: eng_btn leads to the kor sounds,
    // and kor_btn to the chi ones.
    EXPECT_THAT(child.tails("play", "", "mp3/"),
                ElementsAre("kor/1.mp3", "kor/2.mp3", "kor/3.mp3", "kor/4.mp3", "chi/1.mp3",
                            "chi/2.mp3", "chi/3.mp3", "chi/4.mp3"));
    // The recording outlived both changes. The turn made before the first tick shows at frame 1,
    // the presses at 20, and the end at 40, where the language change cut the recording off.
    EXPECT_THAT(playBack(child), ElementsAre(Pair(0, "1 / 4"), Pair(1, "2 / 4"), Pair(20, "4 / 4"),
                                             Pair(40, "1 / 4")));
}

TEST(JuniorRolePlay, FallsBackToThePngAndLaterToThePicturesItHasSeen) {
    SpeakingCourse child(rolePlayScene, {.week = 3});
    const auto picture = readFile(fmt::format("{}/3-34/02_Patterns_3/jpg/3-1.jpg", marchFolder));
    child.rig.transport.inject(".jpg", {.fail = true});
    // A real picture is served under the PNG name, so that the fallback has something to show.
    child.rig.transport.inject(".png", {.reply = *picture});
    listenThrough(child);
    const auto loads = child.tails("load", "/jpg/");
    EXPECT_EQ(loads.at(0), "3-1.jpg failed");
    EXPECT_EQ(loads.at(1), "7-1.png ok");

    child.forgetEvents();
    child.click("record_btn");
    child.next();
    // No PNG is asked for this time, though the JPGs fail again. The width below shows that a
    // picture is there all the same, so it is one kept from the listening.
    EXPECT_THAT(child.tails("load", "/jpg/"), ElementsAre("3-1.jpg failed", "3-2.jpg failed"));
    EXPECT_EQ(child.page(), "2 / 4");
    EXPECT_GT(child.step().child("motion_set_mc.ibox_mc.loader_mc").stageBounds().width, 100);
}

TEST(JuniorRolePlay, WaitsOnTheLoadingDisplayOnAPageWhoseSoundOrPictureIsMissing) {
    // The second page lacks its sound or its picture. The pattern for the picture ends at the dot,
    // so it stops the PNG as well as the JPG and leaves no fallback.
    for (const char* missing : {"/2.mp3", "/jpg/1-2."}) {
        SCOPED_TRACE(missing);
        SpeakingCourse child(rolePlayScene);
        child.rig.transport.inject(missing, {.fail = true});
        child.rig.tick(400);
        // Only the first page was heard. The main button must still work, or the child would be
        // stuck on the loading display.
        EXPECT_THAT(child.events("play"), SizeIs(1));
        EXPECT_EQ(child.get("loading_mc.visible"), "true");
        EXPECT_FALSE(child.canClick("lan_btn_mc.eng_btn"));
        child.run("click con_btn_set_mc.main_btn\ntick 10");
        EXPECT_EQ(child.get("loading_mc.visible"), "false");
    }
}

}  // namespace
}  // namespace vovo
