/*
 * Checks the video player by what can be seen and heard. The film's pictures spell their own
 * numbers and its tone begins at 2.5 seconds, so a snapshot tells the position and the loudness
 * tells whether the sound keeps up. `start` sets a transport fault, opens the film and plays it;
 * the tests then move the clock and compare numbers, times and events. One test uses real threads
 * instead of the rig's workers.
 */
#include "StageTest.h"
#include "platform/Runtime.h"
#include "stage/VideoPlayer.h"
#include "support/Media.h"

namespace vovo {
namespace {

using namespace std::chrono_literals;

constexpr double oneFrame = 1.0 / 30 + 0.001;

class Video : public StageTest {
protected:
    Video() {
        folder.write("a.flv", file);
        for (const char* event : {"playing", "complete", "failed"}) {
            wiring += player.on(event, note(event));
        }
    }

    void start(const Fault& fault = {}) {
        // Set before the source is, so that the fault is in place when the file is requested.
        rig.transport.inject("a.flv", fault);
        player.setSource("a.flv");
        player.play();
        rig.settle();
    }
    int number() { return numberShownBy(rig.renderer.snapshot({160, 100})); }
    bool playsToItsEnd() {
        // 600 ticks are 20 seconds at 30 a second, which leaves room for the four-second film and
        // a stall of five.
        return rig.runUntil([this] { return !player.isPlaying(); }, 600);
    }

    const Bytes file = countingFlv();
    VideoPlayer& player = stage.root().add(std::make_unique<VideoPlayer>(stage, 1280, 800));
};

TEST_F(Video, PictureAndSoundKeepTimeToTheEndWhateverElseIsStopped) {
    start();
    EXPECT_EQ(news(), "playing");
    for (int frame = 0; frame < 120; ++frame, rig.tick()) {
        ASSERT_EQ(number(), frame);
        // The tone begins with picture 75 (2.5 * 30), where either answer is accepted. Before it
        // there is silence and after it sound, although `stopAll` runs at each step.
        ASSERT_TRUE(frame == 75 || (rig.audio.loudness() > 0.3) == (frame > 75)) << frame;
        stage.sounds.stopAll();
    }
    ASSERT_TRUE(playsToItsEnd());
    EXPECT_NEAR(toSeconds(rig.clock.now()), 4, 2 * oneFrame);
    EXPECT_EQ(news(), "complete");
    EXPECT_EQ(number(), 119);
}

TEST_F(Video, StartsBeforeTheFileHasArrivedAndWaitsWithTheNetwork) {
    start({.delay = 1s, .stallAt = 0.5, .stall = 5s});
    rig.wait(900ms);
    EXPECT_TRUE(player.isWaiting());
    EXPECT_EQ(news(), "");
    rig.wait(600ms);
    EXPECT_EQ(news(), "playing");
    EXPECT_NEAR(player.time(), 0.5, oneFrame);

    rig.wait(3s);
    EXPECT_TRUE(player.isWaiting());
    const double stalledAt = player.time();
    rig.wait(1s);
    EXPECT_EQ(player.time(), stalledAt);
    EXPECT_NEAR(number(), stalledAt * 30, 1);

    ASSERT_TRUE(playsToItsEnd());
    // Data flows again at 1 + 5 = 6 seconds, and the rest of the film, 4 - stalledAt, then takes
    // its own length to play.
    EXPECT_NEAR(toSeconds(rig.clock.now()), 6 + 4 - stalledAt, 3 * oneFrame);
    EXPECT_EQ(news(), "complete");
}

TEST_F(Video, StopsSeeksAndPlaysOn) {
    start();
    rig.tick(90);
    player.stop();
    rig.tick(10);
    EXPECT_EQ(number(), 90);
    EXPECT_EQ(rig.audio.loudness(), 0);

    player.seek(1);
    // The later seek wins, and its picture appears although the player is stopped.
    player.seek(70 / 30.0);
    rig.tick(10);
    EXPECT_EQ(number(), 70);

    player.setVolume(0.5);
    player.play();
    // This reaches picture 74, just before the tone. Three more ticks reach 77, where half volume
    // turns 0.5 into 0.25.
    rig.tick(4);
    EXPECT_LT(rig.audio.loudness(), 0.05);
    rig.tick(3);
    EXPECT_NEAR(rig.audio.loudness(), 0.25, 0.05);
    EXPECT_EQ(number(), 77);

    player.seek(60);
    ASSERT_TRUE(playsToItsEnd());
    player.seek(0);
    player.play();
    rig.tick(5);
    EXPECT_EQ(number(), 5);
    EXPECT_EQ(news(), "playing playing complete playing");
}

TEST_F(Video, ASeekBeyondWhatHasArrivedWaitsForIt) {
    start({.stallAt = 0.3, .stall = 2s});
    player.seek(3);
    rig.wait(1s);
    EXPECT_TRUE(player.isWaiting());
    // Of 2.5 seconds in all the stall takes 2, so half a second has played from second 3: picture
    // 3.5 * 30 = 105.
    rig.wait(1500ms);
    EXPECT_NEAR(number(), 105, 1);
}

TEST_F(Video, ClosingEndsPictureSoundAndEvents) {
    start({.stallAt = 0.9, .stall = 5s});
    rig.tick(80);
    player.close();
    rig.wait(6s);
    // With no picture drawn no stripe is bright, which reads as 0. The wait outlasts the stall, so
    // data that came late would have shown itself.
    EXPECT_EQ(number(), 0);
    EXPECT_FALSE(rig.audio.mixer.hasVoices());
    EXPECT_EQ(news(), "playing");
}

TEST_F(Video, AListenerMayCloseReopenOrRemoveThePlayer) {
    Handle listener = player.on("playing", [this] { player.close(); });
    start();
    EXPECT_FALSE(player.isPlaying());
    // Assigning to the handle drops the listener that closes the player, so the second start plays
    // through.
    listener = player.on("complete", [this] { player.setSource("missing.flv"); });
    wiring += player.on("failed", [this] { player.remove(); });
    start();
    EXPECT_EQ(diagnosticsOf([this] { rig.wait(5s); }).size(), 1);
    EXPECT_EQ(news(), "playing playing complete failed");
    EXPECT_EQ(stage.root().numChildren(), 0);
}

TEST_F(Video, ABadFileIsOneFailureWithOneLine) {
    for (const Fault& fault :
         {Fault{.fail = true}, Fault{.reply = ""}, Fault{.reply = "<html>Sorry</html>"},
          Fault{.cutTo = 0.6}, Fault{.cutTo = 0.6, .stall = 1s}, Fault{.garble = true}}) {
        const auto lines = diagnosticsOf([&] {
            start(fault);
            EXPECT_TRUE(playsToItsEnd());
        });
        EXPECT_THAT(lines, testing::ElementsAre(testing::StartsWith("a.flv: ")));
        EXPECT_THAT(news(), testing::AnyOf("failed", "playing failed"));
    }
}

// With threads the pictures are decoded ahead, which a rig never does.
TEST_F(Video, OnRealThreadsEveryPictureShowsInItsTurnAndASeekOvertakesThoseUnderWay) {
    VirtualClock clock;
    ThreadWorkers workers;
    NetworkTransport transport(stage.platform.folders, workers);
    SilentAudio audio;
    Stage threaded({clock, workers, transport, audio, rig.system, {}}, stage.art);
    Renderer renderer(threaded);
    auto& video = threaded.root().add(std::make_unique<VideoPlayer>(threaded, 1280, 800));
    const auto playThrough = [&](int first, int last) {
        for (int frame = first; frame <= last; ++frame) {
            // The clock stands still until the due picture shows. After a seek back, `isWaiting`
            // keeps the old, higher number from ending the loop; a skipped picture does end it and
            // fails the check below.
            while (video.isWaiting() || numberShownBy(renderer.snapshot({160, 100})) < frame) {
                Runtime::waitForEvents();
            }
            ASSERT_EQ(numberShownBy(renderer.snapshot({160, 100})), frame);
            ASSERT_NEAR(video.time() * 30, frame, 0.1);
            clock.set(threaded.nextDue());
            threaded.run();
        }
    };
    video.setSource("a.flv");
    video.play();
    playThrough(0, 40);
    video.seek(3);
    video.seek(10 / 30.0);
    playThrough(10, 20);
    video.seek(100 / 30.0);
    playThrough(100, 119);
    video.seek(0);
    video.remove();
}

TEST_F(Video, PlaysFromInsideAMovie) {
    Clip& movie =
        show(R"(<symbol name="main"><video name="v" src="in.flv" w="1280" h="800"/></symbol>)",
             {{"in.flv", file}});
    rig.tick(10);
    movie.child<VideoPlayer>("v").play();
    // Only these 20 ticks count: during the ten before `play` the film stayed at its start.
    rig.tick(20);
    EXPECT_EQ(number(), 20);
}

}  // namespace
}  // namespace vovo
