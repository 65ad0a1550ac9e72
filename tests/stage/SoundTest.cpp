/*
 * Plays sounds over simulated time and checks loudness, positions and end events. Most test sounds
 * are a constant level, so the loudness measured is a plain sum of levels times volumes.
 * rig.wait() and rig.tick() move the time that channels follow, and each step builds on the time
 * already spent.
 */
#include "StageTest.h"
#include "support/Media.h"

namespace vovo {
namespace {

using namespace std::chrono_literals;

Samples steady(double seconds, float level) {
    return Samples::fromFloats(std::vector(std::size_t(seconds * sampleRate), level));
}

class Sounding : public StageTest {
protected:
    const Sound second{stage.sounds, std::make_shared<Samples>(steady(1, 0.4F))};
};

TEST_F(Sounding, AChannelStartsLoopsPausesAndEndsOnTime) {
    Channel channel = second.play({.startMs = 400, .loops = 2});
    channel.onEnd(note("end"));
    rig.wait(500ms);
    EXPECT_NEAR(channel.position(), 900, 1);
    EXPECT_NEAR(channel.peak(), 0.4, 0.01);
    channel.pause();
    rig.wait(2s);
    EXPECT_EQ(rig.audio.loudness(), 0);
    channel.resume();
    rig.wait(1090ms);
    // Of the 1600 ms to play, 600 from 400 to the end and 1000 for the second round, 500 + 1090
    // have passed, so 10 remain. The pause does not count.
    EXPECT_NEAR(channel.position(), 990, 1);
    EXPECT_EQ(news(), "");
    rig.wait(20ms);
    EXPECT_EQ(news(), "end");
    EXPECT_FALSE(channel.isPlaying());
    EXPECT_EQ(channel.position(), 1000);
}

TEST_F(Sounding, ChannelsAddUpUnderTheMasterVolumeAndStopWithoutAnEndEvent) {
    Channel loud = second.play();
    Channel soft = second.play({.volume = 0.5});
    loud.onEnd(note("loud"));
    soft.onEnd(note("soft"));
    stage.sounds.setMasterVolume(0.5);
    rig.tick();
    // (0.4 + 0.4 * 0.5) * 0.5 = 0.3; once the loud channel is assigned over, 0.2 * 0.5 = 0.1 is
    // left.
    EXPECT_NEAR(rig.audio.loudness(), 0.3, 0.01);
    loud = {};
    rig.tick();
    EXPECT_NEAR(rig.audio.loudness(), 0.1, 0.01);
    stage.sounds.stopAll();
    rig.tick();
    EXPECT_EQ(rig.audio.loudness(), 0);
    rig.wait(2s);
    EXPECT_EQ(news(), "");
}

TEST_F(Sounding, AnEndListenerMayReplaceItsOwnChannelAndStopAnotherThatEndsWithIt) {
    Channel first = second.play();
    Channel other = second.play();
    other.onEnd(note("other"));
    // Both channels end at the same moment, so stopping other here must still hold back its event.
    // Assigning to first replaces the channel whose listener is running.
    first.onEnd([&] {
        other.stop();
        first = second.play();
        first.onEnd(note("again"));
    });
    // A frame now lasts 100 seconds, so the ends at 1 and 2 seconds cannot wait for one.
    stage.setFrameRate(0.01);
    rig.wait(2100ms);
    EXPECT_EQ(news(), "again");
}

TEST_F(Sounding, GeneratedSoundPlaysWithoutGapsUntilItsSourceIsDry) {
    int pieces = 20;
    // 20 pieces of 0.1 s make 2 s; the empty piece after them ends the channel.
    Channel channel =
        stage.sounds.playGenerated([&] { return pieces-- > 0 ? steady(0.1, 0.25F) : Samples{}; });
    channel.onEnd(note("end"));
    rig.wait(1990ms);
    EXPECT_NEAR(channel.position(), 1990, 1);
    EXPECT_NEAR(channel.peak(), 0.25, 0.01);
    rig.wait(20ms);
    EXPECT_EQ(news(), "end");
}

TEST_F(Sounding, ATimelineSoundEndsWithItsClipAndASyncedOneFollowsIt) {
    Clip& clip = show(R"(<symbol name="main" frames="90" stop="1">
                           <clip name="cue" frames="2-10"><sound src="a"/></clip>
                           <sound src="a" frame="30" sync="true"/>
                         </symbol>)",
                      {{"sounds/a.mp3", toneMp3(1)}});
    const auto soundsAfter = [this](int ticks) {
        rig.tick(ticks);
        return rig.audio.loudness() > 0.3;
    };
    clip.play();
    EXPECT_TRUE(soundsAfter(5));
    // The one-second tone would still sound here, but its clip left after frame 10.
    EXPECT_FALSE(soundsAfter(10));
    clip.gotoAndPlay(45);
    EXPECT_TRUE(soundsAfter(2));
    clip.stop();
    EXPECT_FALSE(soundsAfter(60));
    clip.play();
    // The synced sound stood still with the clip: begun at frame 30, it is heard up to about frame
    // 58 and is over by about 62.
    EXPECT_TRUE(soundsAfter(11));
    EXPECT_FALSE(soundsAfter(4));
}

TEST_F(Sounding, TheMicrophoneIsOpenOnlyWhileSomebodyListens) {
    rig.audio.hear(steady(1, 0.5F));
    std::vector<float> recorded;
    Handle listening = stage.microphone.listen([&](std::span<const float> samples) {
        recorded.insert(recorded.end(), samples.begin(), samples.end());
        // The listener cancels itself through a handle captured by reference, so it must not be
        // called before listen() has returned.
        if (recorded.size() >= sampleRate / 2) listening.cancel();
    });
    rig.tick(3);
    EXPECT_NEAR(stage.microphone.activityLevel(), 50, 1);
    rig.wait(1s);
    EXPECT_EQ(recorded.size(), sampleRate / 2);
    EXPECT_FALSE(rig.audio.isCapturing());

    rig.audio.microphones.clear();
    EXPECT_EQ(diagnosticsOf([this] { EXPECT_FALSE(stage.microphone.listen([](auto) {})); }).size(),
              1);
}

}  // namespace
}  // namespace vovo
