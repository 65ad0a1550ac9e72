/*
 * Checks the sound code without a server: the word times of synthesised speech, the pitch and
 * timing of a tune, the messages for a faulty recipe, and the samples of a written file. The tests
 * share no state; those that need files make a temporary folder of their own.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <future>

#include "sound/AudioFile.h"
#include "sound/Recipe.h"
#include "sound/Speech.h"
#include "sound/Tune.h"
#include "support/TempFolder.h"

namespace vovo {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The four languages are spoken at the same time, one thread each. Punctuation stays with the word
// before it, a double space makes no empty word, and Mandarin is timed character by character.
TEST(Speech, TimesEveryWordInOrderInEveryLanguageFromAnyThread) {
    const struct {
        Tongue tongue;
        const char* text;
        std::vector<std::string> words;
    } cases[] = {
        {Tongue::english, "I am top of the  class!", {"I", "am", "top", "of", "the", "class!"}},
        {Tongue::korean, "나는 사과를 좋아해요.", {"나는", "사과를", "좋아해요."}},
        {Tongue::mandarin, "你好，苹果。", {"你", "好，", "苹", "果。"}},
        {Tongue::vietnamese, "Tôi thích táo đỏ.", {"Tôi", "thích", "táo", "đỏ."}},
    };
    std::vector<std::future<Speech>> takes;
    for (const auto& c : cases) {
        takes.push_back(std::async(std::launch::async, speak, c.text, Voice{.tongue = c.tongue}));
    }
    for (std::size_t i = 0; i < takes.size(); ++i) {
        const Speech speech = takes[i].get();
        std::vector<std::string> words;
        double reached = 0;
        for (const SpokenWord& word : speech.words) {
            // Words may have gaps between them but must not overlap, and each lasts over 0.03
            // seconds.
            EXPECT_GE(word.start, reached) << word.text;
            EXPECT_GT(word.end, word.start + 0.03) << word.text;
            reached = word.end;
            words.push_back(word.text);
        }
        EXPECT_EQ(words, cases[i].words);
        // `reached` is now the end of the last word, which must fall within 0.01 seconds of the
        // end of the audio.
        EXPECT_NEAR(reached, speech.audio.seconds(), 0.01);
    }
}

// At a tempo of 60 a beat is one second, so the two half-beat rests fill the first second and the
// note starts with the next.
TEST(Tune, PlaysTheWrittenPitchAtTheWrittenTime) {
    const Audio audio = Tune::parse("r:0.5 r:0.5 | Bb4:2").play(Instrument::flute, 60);
    const std::size_t second = Audio::rate;
    int cycles = 0;
    for (std::size_t i = 1; i < 2 * second; ++i) {
        if (i < second) {
            ASSERT_EQ(audio.samples[i], 0);
        }
        // Counts the upward crossings of zero, one per wave. Only the second after the rests adds
        // any, so the count is the pitch in hertz: about 466 for Bb4.
        cycles += audio.samples[i - 1] < 0 && audio.samples[i] >= 0;
    }
    EXPECT_NEAR(cycles, 466, 2);
}

TEST(Recipe, NamesTheFileAndTheMistake) {
    const TempFolder folder;
    const std::pair<const char*, const char*> cases[] = {
        {"<recipe><bell>C4 H4</bell></recipe>", "\"H4\" is not a note"},
        {"<recipe><bell>C4:0</bell></recipe>", "\"C4:0\" is not a note"},
        {"<recipe><tuba>C4</tuba></recipe>", "\"tuba\" is unknown"},
        {"<recipe><bell gian='2'>C4</bell></recipe>", "<bell> takes no gian"},
        {"<recipe tempo='0'><bell>C4</bell></recipe>", "tempo=\"0\" is not a positive number"},
        {"<symbols/>", "there is no <recipe>"},
    };
    for (const auto& [recipe, mistake] : cases) {
        const std::string file = folder.write("mistaken.xml", recipe);
        // The message must name the file first and then quote just the faulty piece, such as H4
        // and not the good C4 before it.
        EXPECT_THAT([&] { renderRecipe(file); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(file + ": " + mistake)));
    }
}

TEST(AudioFile, TurnsDownAMixThatWouldClip) {
    const TempFolder folder;
    const auto file = folder.path / "loud.wav";
    writeAudio({{3, -3, 1}}, file);

    std::int16_t written[3] = {};
    std::ifstream in(file, std::ios::binary);
    // The last six bytes are the three samples, so the test does not depend on the length of the
    // header.
    in.seekg(-std::streamoff{sizeof written}, std::ios::end);
    in.read(reinterpret_cast<char*>(written), sizeof written);
    // The whole mix is scaled so that its peak of 3 becomes 0.9: 0.9 × 32767 gives 29490, and the
    // 1 becomes 0.3, or 9830. Clipping each sample alone would lose this ratio of three to one.
    EXPECT_THAT(written, testing::ElementsAre(29490, -29490, 9830));
}

}  // namespace
}  // namespace vovo
