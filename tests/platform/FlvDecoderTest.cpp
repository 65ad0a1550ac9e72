/*
 * Feeds FLV files to an FlvDecoder and checks its pictures, sound and errors. Bytes go in through
 * append, finish follows the last of them, and the results are compared with the number drawn in
 * each picture and the moment of the first loud sample. Cut, foreign and damaged files go through
 * readWhole, which returns the first failure.
 */
#include "platform/FlvDecoder.h"

#include <random>

#include "support/Expect.h"
#include "support/Media.h"

namespace vovo {
namespace {

constexpr PixelSize size{128, 32};

// Gives -1 when there is no picture; no expected frame number equals that, so a missing picture
// fails the comparison.
int numberAt(FlvDecoder& decoder, double second) {
    const auto shown = decoder.pictureAt(second, size, false);
    return shown ? numberShownBy(shown->picture) : -1;
}

// Samples are interleaved, so the index is divided by the channels first: in stereo, a first loud
// sample at index 2 * sampleRate gives 1 second. With no loud sample the result is the whole
// length.
double secondsOfSilence(const Samples& sound) {
    const auto loud = std::ranges::find_if(sound.data, [](int x) { return std::abs(x) > 8000; });
    return double(loud - sound.data.begin()) / sound.channels / sampleRate;
}

Result<> readWhole(FlvDecoder& decoder, std::string_view file) {
    const auto appended = decoder.append(file);
    return appended ? decoder.finish() : appended;
}

class FlvCodecs : public testing::TestWithParam<const char*> {};

TEST_P(FlvCodecs, PlaysWhileArrivingInSmallPiecesAndSeeksExactly) {
    const Bytes file = countingFlv(GetParam());
    FlvDecoder decoder;
    Samples sound{.channels = 2};
    int next = 0;
    // Asking for sound up to second 9 takes whatever is ready of a 4 second file. A wrong picture
    // leaves the lambda before next is raised, so next stays at the frame that failed.
    const auto playOn = [&] {
        std::ranges::copy(decoder.soundUntil(9).data, std::back_inserter(sound.data));
        for (; next < 120 && next / 30.0 < decoder.playableUntil(); ++next) {
            ASSERT_EQ(numberAt(decoder, next / 30.0), next);
        }
    };
    // Seven bytes are fewer than the 11 of an FLV tag header, so headers arrive split too.
    for (std::size_t at = 0; at < file.size(); at += 7) {
        ASSERT_TRUE(ok(decoder.append(file.substr(at, 7)))) << at;
        ASSERT_NO_FATAL_FAILURE(playOn());
    }
    // Most frames must have been shown before finish is called; only the last few may wait for it.
    EXPECT_GT(next, 100);
    ASSERT_TRUE(ok(decoder.finish()));
    playOn();
    EXPECT_EQ(next, 120);
    EXPECT_NEAR(decoder.playableUntil(), 4, 0.05);
    EXPECT_NEAR(double(sound.frames()) / sampleRate, decoder.playableUntil(), 0.001);
    const double beep = secondsOfSilence(sound);
    // A file without an audio track still yields sound, silent for all of its 4 seconds.
    EXPECT_NEAR(beep, contains(GetParam(), "-an") ? 4 : countingFlvBeep, 0.01);

    for (const int frame : {71, 13, 59, 60, 119, 58, 0}) {
        EXPECT_EQ(numberAt(decoder, frame / 30.0), frame);
    }
    // The silence left after a seek shrinks by the time skipped: without audio, seeking to 2.31
    // leaves 1.69, and the sum is 4 again.
    for (const double second : {2.31, 0.77}) {
        decoder.seekSound(second);
        EXPECT_NEAR(second + secondsOfSilence(decoder.soundUntil(9)), beep, 0.003);
    }
}

INSTANTIATE_TEST_SUITE_P(, FlvCodecs,
                         testing::Values("-c:v libx264 -bf 2 -c:a libmp3lame",
                                         "-c:v libx264 -bf 2 -c:a aac -ar 48000 -ac 2",
                                         "-c:v flv1 -c:a libmp3lame -ar 22050",
                                         "-c:v libx264 -bf 2 -an"));

// Nothing here can encode VP6, so this is one key frame of 128 x 32 whose coded bits are all zero.
TEST(FlvDecoder, DecodesVp6) {
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes; a plain C string would end at the first one.
    const Bytes frame = "\x14\0\x78\x46\2\x08\2\x08"s + Bytes(232, '\0');
    const Bytes tag = "\x09\0\0\xF0\0\0\0\0\0\0\0"s + frame + "\0\0\0\xFB"s;
    FlvDecoder decoder;
    ASSERT_TRUE(ok(readWhole(decoder, "FLV\1\1\0\0\0\x09\0\0\0\0"s + tag)));
    const auto shown = decoder.pictureAt(0, size, false);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->picture.size(), size);
    // Odd sizes are rounded up, which the canvas still copies pixel for pixel.
    EXPECT_EQ(decoder.pictureAt(0, {127, 31}, true)->picture.size(), size);
}

TEST(FlvDecoder, RefusesWhatIsCutShortOrNoVideo) {
    const Bytes file = countingFlv();
    for (std::size_t length = 0; length < file.size() * 6 / 10; length += 197) {
        FlvDecoder decoder;
        EXPECT_FALSE(readWhole(decoder, file.substr(0, length))) << length;
    }
    for (const Bytes& other : {Bytes("<html>Not found</html>"), countingFlv("-c:v flashsv -an")}) {
        FlvDecoder decoder;
        EXPECT_FALSE(readWhole(decoder, other));
    }
}

TEST(FlvDecoder, AGarbledFileFailsOrEndsInItsUsualTime) {
    const Bytes file = countingFlv();
    // The fixed seed garbles the same bytes in every run, so a round number in a failure can be
    // reproduced.
    std::mt19937 random(1);
    for (int round = 0; round < 300; ++round) {
        Bytes garbled = file;
        for (int i = 0; i < 6; ++i) garbled[random() % file.size()] = static_cast<char>(random());
        FlvDecoder decoder;
        // Refusing the file is a good outcome. One that is accepted must claim less than 15
        // seconds, and the calls below need only return.
        if (!readWhole(decoder, garbled)) continue;
        ASSERT_LT(decoder.playableUntil(), 15) << round;
        decoder.soundUntil(15);
        for (const double second : {1.9, 3.9, 0.5}) decoder.pictureAt(second, size, true);
    }
}

}  // namespace
}  // namespace vovo
