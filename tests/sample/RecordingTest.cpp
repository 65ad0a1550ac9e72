#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

#include "SampleSources.h"
#include "sample/recording/Recording.h"
#include "sample/source/CourseReader.h"

namespace vovo::sample {
namespace {

Audio between(const Audio& audio, int firstFrame, int lastFrame) {
    const auto at = [&](int frame) {
        const std::size_t sample = Audio::samplesIn(1.0 * frame / framesPerSecond);
        return audio.samples.begin() + static_cast<long>(std::min(sample, audio.samples.size()));
    };
    return {{at(firstFrame), at(lastFrame)}};
}

// The MIDI key of the voice's range whose first three harmonics are the strongest.
int keyOf(const Audio& audio) {
    const auto strength = [&](int key) {
        double sum = 0;
        for (const int harmonic : {1, 2, 3}) {
            const double turn =
                2 * std::numbers::pi * harmonic * 440 * std::exp2((key - 69) / 12.0) / Audio::rate;
            std::complex<double> total;
            double phase = 0;
            for (const double sample : audio.samples)
                total += sample * std::polar(1.0, phase += turn);
            sum += std::abs(total) / harmonic;
        }
        return sum;
    };
    int best = 52;
    for (int key = 53; key <= 71; ++key) best = strength(key) > strength(best) ? key : best;
    return best;
}

void expectFitForSpeakAlong(const Script& script, const Recording& recording) {
    SCOPED_TRACE(script.title);
    const Timing& timing = recording.timing;
    EXPECT_GE(timing.frames, 15 * framesPerSecond);
    EXPECT_LE(timing.frames, 30 * framesPerSecond);
    EXPECT_NEAR(recording.mix.seconds() * framesPerSecond, timing.frames, 0.1);
    ASSERT_EQ(timing.lines.size(), script.lines.size());
    EXPECT_GE(timing.lines.front().first, titleFrames);

    int silentFrom = 15;
    for (std::size_t i = 0; i < timing.lines.size(); ++i) {
        const TimedLine& line = timing.lines[i];
        const std::string english = script.lines[i].text.plain(Language::eng);
        SCOPED_TRACE(english);
        EXPECT_GE(line.first, silentFrom + 15);
        EXPECT_EQ(between(recording.voice, silentFrom, line.first).peak(), 0);
        ASSERT_EQ(line.words.size(), split(english).size());
        EXPECT_TRUE(std::ranges::is_sorted(line.words));
        EXPECT_GT(line.words.front(), line.first);
        EXPECT_LT(line.words.back(), line.last);
        for (const int word : line.words)
            EXPECT_GT(between(recording.voice, word, word + 8).peak(), 0.05);
        silentFrom = line.last;
    }
    EXPECT_GE(timing.frames, silentFrom + framesPerSecond);
}

TEST(Recordings, HaveEveryWordOnItsFrameAndABreathBetweenLines) {
    const Course course = readCourse(sampleSources());
    expectFitForSpeakAlong(course.goodbyeSong, recordSong(course.goodbyeSong));
    for (const Theme& theme : course.themes) {
        const Recording song = recordSong(theme.song);
        expectFitForSpeakAlong(theme.song, song);
        // One movie captions both, so the chant has to fit the song's timing.
        Recording chant = recordSongAsChant(theme.song);
        chant.timing = song.timing;
        expectFitForSpeakAlong(theme.song, chant);
        for (const Script& story : theme.stories)
            expectFitForSpeakAlong(story, recordStory(story, Audio::silence(1)));
        for (const Script& words : theme.wordChants)
            expectFitForSpeakAlong(words, recordWordChant(words));
    }
}

TEST(Recordings, ASongIsSungInTune) {
    const Script song = readCourse(sampleSources()).goodbyeSong;
    const Recording recording = recordSong(song);
    for (std::size_t i = 0; i < song.lines.size(); ++i) {
        int frame = recording.timing.lines[i].words.front();
        for (const auto& keys : song.lines[i].notes) {
            for (const int key : keys) {
                EXPECT_EQ(keyOf(between(recording.voice, frame + 4, frame + 9)), key)
                    << "frame " << frame;
                frame += framesPerBeat;
            }
        }
    }
}

}  // namespace
}  // namespace vovo::sample
