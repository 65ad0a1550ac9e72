/*
 * Checks decodeSound on MP3 and WAV bytes, including cut, foreign and implausible ones, and then
 * drives a Mixer by hand. The mixer test plays the part of the speaker: it mixes one block at a
 * time and reports how many frames have been heard.
 */
#include "platform/Mixer.h"
#include "support/Expect.h"
#include "support/Media.h"

namespace vovo {
namespace {

TEST(Samples, AnMp3OfAnyRateDecodesToItsLengthUnlessItIsCutShort) {
    for (const char* options :
         {"-ar 8000", "-ar 22050", "-ar 48000 -ac 2 -q:a 4", "-write_xing 0"}) {
        SCOPED_TRACE(options);
        const Bytes file = toneMp3(2, options);
        const auto samples = decodeSound(file);
        ASSERT_TRUE(ok(samples));
        EXPECT_NEAR(double(samples->frames()) / sampleRate, 2, 0.06);
        EXPECT_FALSE(decodeSound(file.substr(0, file.size() * 6 / 10)));
    }
    EXPECT_FALSE(decodeSound(""));
    EXPECT_FALSE(decodeSound("<html>Not found</html>"));
}

TEST(Samples, AWavFileHoldsThemExactly) {
    for (const int channels : {1, 2}) {
        // Six 16-bit samples take 12 bytes after the 44 of the header, whether they make six mono
        // frames or three stereo ones. The values include both ends of the range.
        const Samples samples{channels, {0, 32767, -32768, -1, 1234, 5}};
        const Bytes file = encodeWav(samples);
        EXPECT_EQ(file.size(), 44 + 12);
        const auto back = decodeSound(file);
        ASSERT_TRUE(ok(back));
        EXPECT_EQ(back->channels, channels);
        EXPECT_EQ(back->data, samples.data);
    }
}

// Converting from a rate of a gigahertz took a minute and two gigabytes.
TEST(Samples, ASoundAtARateThatNoRecordingHasIsRefused) {
    for (const std::uint32_t rate : {1'000U, 1'000'000U, 1'048'477'760U}) {
        Bytes file = encodeWav({1, std::vector<std::int16_t>(4000, 1000)});
        // Overwrites the header's sample rate, four bytes from offset 24, lowest first: 1000 is
        // stored as E8 03 00 00.
        for (int i = 0; i < 4; ++i) file[24 + i] = static_cast<char>(rate >> (8 * i));
        EXPECT_FALSE(decodeSound(file)) << rate;
    }
}

TEST(Mixer, APositionTrailsByTheSpeakersDelayAndNeverRunsBackAfterAPause) {
    constexpr int block = 100;
    constexpr int delay = 300;
    Mixer mixer;
    const auto voice = mixer.open();
    mixer.queue(voice, std::make_shared<Samples>(Samples{1, std::vector<std::int16_t>(2000)}));
    std::vector<float> output(2 * block);
    std::int64_t position = 0;
    // What is heard lags 300 frames behind what is mixed. Ten blocks give 1000 - 300 = 700. During
    // the pause the lagging 300 are still heard, which gives 1000. After it, twelve blocks give
    // 1000 + 1200 - 300 = 1900, and one more reaches 2000. The voice is drained only once its end
    // has been heard, not when it has been mixed.
    const auto play = [&](int blocks) {
        for (int i = 0; i < blocks; ++i) {
            mixer.mix(output);
            mixer.setHeardFrames(mixer.mixedFrames() - delay);
            EXPECT_GE(mixer.progress(voice).heard, position);
            position = mixer.progress(voice).heard;
        }
        return position;
    };
    EXPECT_EQ(play(10), 700);
    mixer.setPaused(voice, true);
    EXPECT_EQ(play(10), 1000);
    mixer.setPaused(voice, false);
    EXPECT_EQ(play(12), 1900);
    EXPECT_FALSE(mixer.progress(voice).drained);
    EXPECT_EQ(play(1), 2000);
    EXPECT_TRUE(mixer.progress(voice).drained);
}

}  // namespace
}  // namespace vovo
