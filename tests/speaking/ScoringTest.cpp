// What goes to the scoring server, and what is made of its reply.
#include <cstdlib>

#include "SpeakingCourse.h"
#include "steps/speaking/SampleRecorder.h"
#include "steps/speaking/SpeechScoring.h"
#include "support/TempFolder.h"

namespace vovo {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;
using testing::MatchesRegex;

// Compares a whole multipart body with one written out by hand, so a change in field order, line
// ends or WAV header shows here. hum(1) gives 44100 / 30 = 1,470 samples, and the first three are
// overwritten to show the conversion: -32768 goes out as -32767, -16384 as -16383 and the
// remaining 16384 as 16383, which is a scaling by 32767 / 32768 with the fraction cut off.
TEST(ScoringRequest, GoesOutByteForByte) {
    SpeakingCourse child(wordsScene);
    child.waitForRecordHint();
    Samples voice = hum(1);
    std::ranges::copy(std::array<std::int16_t, 3>{-32768, -16384, 0}, voice.data.begin());
    child.record(voice);

    const Request request = child.posts().at(0);
    EXPECT_EQ(request.address, child.state.voiceIP + "/GorvexServer3Tier/GorvexAsr");
    ASSERT_THAT(request.body->contentType, MatchesRegex("multipart/form-data; boundary=[a-y]{32}"));
    // A "#" holds the place of the boundary, which is known only from the request, so no other
    // byte written here may be 0x23. The s suffix keeps the zero bytes of the WAV header; a plain
    // literal would end at the first of them.
    std::string expected =
        "--#\r\nContent-Disposition: form-data; name=\"SENTENCE\"\r\n\r\napple\r\n"
        "--#\r\nContent-Disposition: form-data; name=\"SEX\"\r\n\r\n0\r\n"
        "--#\r\nContent-Disposition: form-data; name=\"AUDIOSAMPLE\"\r\n\r\n11025\r\n"
        "--#\r\nContent-Disposition: form-data; name=\"AUDIOTYPE\"\r\n\r\nWAV\r\n"
        "--#\r\nContent-Disposition: form-data; name=\"LANGUAGE\"\r\n\r\nE\r\n"
        "--#\r\nContent-Disposition: form-data; name=\"RESULTTYPE\"\r\n\r\nXML\r\n"
        "--#\r\nContent-Disposition: form-data; name=\"CID\"\r\n\r\nvovo\r\n"
        "--#\r\nContent-Disposition: form-data; name=\"Filename\"\r\n\r\nSample.wav\r\n"
        "--#\r\nContent-Disposition: form-data; name=\"AUDIO\"; filename=\"Sample.wav\"\r\n"
        "Content-Type: application/octet-stream\r\n\r\n"
        // 1,470 samples are 0x0B7C bytes, and the RIFF length is that of the whole file.
        "RIFF\xA8\x0B\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x44\xAC\0\0\x88\x58\x01\0\x02\0\x10\0"
        "data\x7C\x0B\0\0"
        "\x01\x80\x01\xC0\0\0"s;
    // Starts at 3 because the overwritten samples are already there; 16383 is 0x3FFF, low byte
    // first.
    for (int sample = 3; sample < 1470; ++sample) expected += "\xFF\x3F";
    expected += "\r\n--#--";
    EXPECT_EQ(request.body->bytes,
              replaced(expected, "#", split(request.body->contentType, "=").back()));

    // A recording without samples is still sent. Its RIFF length is the 44 bytes of the header
    // alone, 0x2C, where the first request had 44 + 2,940 = 2,984, or 0x0BA8.
    child.record(hum(0));
    const Request empty = child.posts().at(1);
    EXPECT_EQ(empty.body->contentType, request.body->contentType);
    EXPECT_THAT(empty.body->bytes, HasSubstr("RIFF\x2C\0\0\0WAVE"s));
    EXPECT_TRUE(child.refused());
}

// 30 frames of the stage are one second, hence the duration of 1.000000. The errors of ffprobe go
// into the same report, so even a warning it prints at that level breaks the comparison.
TEST(ScoringRequest, IsAcceptedByTheServerAndByFfprobe) {
    SpeakingCourse child(sentencesScene);
    child.waitForRecordHint();
    child.record(hum(30));

    const ReceivedRequest received = child.driver.server->requests().back();
    EXPECT_EQ(received.status, 200);
    EXPECT_EQ(received.fields.at("SENTENCE"), "Do you like apples");
    const TempFolder folder;
    const std::string report = folder.path / "report";
    ASSERT_EQ(std::system(fmt::format("ffprobe -v error -of csv=p=0 -show_entries "
                                      "stream=codec_name,sample_rate,channels,duration "
                                      "'{}' >'{}' 2>&1",
                                      folder.write("sent.wav", received.fields.at("AUDIO")), report)
                              .c_str()),
              0);
    EXPECT_EQ(*readFile(report), "pcm_s16le,44100,1,1.000000\n");
}

// In English the brackets go but the words inside them stay, and the full stop and slash are kept.
// In Chinese the bracketed reading goes with its brackets, and of the marks only the final full
// stop is dropped.
TEST(ScoringRequest, CleansTheText) {
    EXPECT_EQ(
        scoringSentence("It’s “Mr. Kim's\" @(big) [day]!? a-b:,$%;+=&^#{}><￦/", Language::eng),
        "Its Mr. Kims big day ab/");
    EXPECT_EQ(scoringSentence("不(bù)，它(tā)、酸(suān)！？。", Language::chi), "不，它、酸！？");
}

// Fractions are cut off, not rounded, and blanks around the number are accepted. Text that is not
// wholly a number, or a reply with no score in it, gives 0 rather than an error.
TEST(ScoringReply, GivesAWholeScoreOrZero) {
    const auto score = [](std::string_view inside, Language language) {
        return scoreIn(*parseXml(fmt::format("<reply>{}</reply>", inside)), language);
    };
    const auto info = [](std::string_view text) {
        return fmt::format("<sentenceinfo><score>{}</score></sentenceinfo>", text);
    };
    const std::pair<std::string, int> cases[] = {{"1001", 1001}, {"999.9", 999}, {" 1200\n", 1200},
                                                 {"", 0},        {"1200x", 0},   {"nan", 0}};
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(score(info(text), Language::kor), expected) << text;
    }
    EXPECT_EQ(score("", Language::eng), 0);
    EXPECT_EQ(score(info("1500"), Language::chi), 0);
    // The Chinese score is looked for one element deeper: directly under the root it counts as
    // absent, as the line before shows.
    EXPECT_EQ(score("<r>" + info("1500") + "</r>", Language::chi), 1500);
}

// The limit itself does not pass: 1000 is refused and 1001 praised. A failed request or a reply
// that is not XML counts in the child's favour, but leaves a diagnostic.
TEST(ScoringReply, PassesAboveAThousandAndPraisesWhatWasNotScored) {
    const auto scored = [](int score) {
        return Fault{
            .reply = fmt::format("<a><sentenceinfo><score>{}</score></sentenceinfo></a>", score)};
    };
    const struct {
        Fault fault;
        bool praised;
        bool unscored;
    } cases[] = {{scored(1001), true, false},
                 {scored(1000), false, false},
                 {{.fail = true}, true, true},
                 {{.reply = "Bad Gateway"}, true, true}};
    SpeakingCourse child(wordsScene);
    child.waitForRecordHint();
    for (const auto& [fault, praised, unscored] : cases) {
        child.rig.transport.inject("Gorvex", fault);
        const auto lines = diagnosticsOf([&child] { child.record(hum(3)); });
        EXPECT_EQ(child.praised(), praised);
        EXPECT_EQ(child.refused(), !praised);
        // The flag is compared with a count, so true asks for exactly one such line and false for
        // none.
        EXPECT_EQ(std::ranges::count(lines, "the recording was not scored"), unscored);
        EXPECT_FALSE(child.shows("loading_mc"));
    }
}

TEST(ScoringRequest, IsNotSentInVietnamese) {
    SpeakingCourse child(wordsScene, {.lan = Language::vie});
    child.waitForRecordHint();
    child.record(hum(3));
    child.rig.tick();
    EXPECT_TRUE(child.posts().empty());
    EXPECT_TRUE(child.praised());
    EXPECT_FALSE(child.shows("loading_mc"));
}

/// "How many bananas do you have?"
Samples otherSentence(Language language) {
    // The path takes the language's name, so 3.mp3 has to exist for each language in the table
    // below.
    return *decodeSound(*readFile(
        fmt::format("{}/3-12/02_Patterns_1/mp3/{}/3.mp3", marchFolder, toString(language))));
}

// Echoing the native sound must pass, and a different sentence must not, against the real server.
// The path and the LANGUAGE field are joined by a blank to check both at once, as in
// "/GorvexServerVCC/GorvexAsr C".
TEST(Shadowing, PraisesTheRightTextAndRefusesAnother) {
    const std::pair<Language, std::string> services[] = {
        {Language::eng, "/GorvexServer3Tier/GorvexAsr E"},
        {Language::kor, "/GorvexServer3TierK/GorvexAsr K"},
        {Language::chi, "/GorvexServerVCC/GorvexAsr C"}};
    for (const auto scene : {wordsScene, sentencesScene}) {
        for (const auto& [language, service] : services) {
            SCOPED_TRACE(fmt::format("{} {}", scene, service));
            SpeakingCourse child(scene, {.lan = language});
            child.waitForRecordHint();
            child.record(child.nativeSound());
            EXPECT_TRUE(child.praised());
            const ReceivedRequest received = child.driver.server->requests().back();
            EXPECT_EQ(received.path + " " + received.fields.at("LANGUAGE"), service);

            child.waitUntil([&child] { return !child.praised(); });
            child.click("native_btn");
            child.rig.tick(150);
            child.record(otherSentence(language));
            EXPECT_TRUE(child.refused());
        }
    }
}

// The reply is held back for a second and would be a pass with 1500, so it is still on its way
// when the button changes the text. If it were applied to the new text, praise or the child's own
// voice would show.
TEST(Shadowing, ForgetsAVerdictOnceTheTextHasChanged) {
    using namespace std::chrono_literals;
    for (const auto scene : {wordsScene, sentencesScene}) {
        for (const auto button : {"ques_con_set_mc.next_btn", "lan_btn_mc.eng_btn"}) {
            SCOPED_TRACE(fmt::format("{} {}", scene, button));
            SpeakingCourse child(scene);
            child.waitForRecordHint();
            child.rig.transport.inject(
                "Gorvex",
                {.delay = 1s, .reply = "<a><sentenceinfo><score>1500</score></sentenceinfo></a>"});
            child.record(hum(10));
            ASSERT_TRUE(child.shows("loading_mc"));
            child.forgetEvents();
            child.click(button);
            EXPECT_FALSE(child.shows("loading_mc"));
            // The new text is heard through to its end, and nothing is said about the old one.
            child.waitForRecordHint();
            EXPECT_FALSE(child.praised());
            // Events were cleared before the click, so these are the plays of the new text alone:
            // a word is played twice by default, a sentence once.
            EXPECT_EQ(child.tails("play", "").size(), scene == wordsScene ? 2U : 1U);
            EXPECT_FALSE(child.shows("my_voice_stop_btn"));
        }
    }
}

// At 30 frames a second, 600 seconds are 18,000 frames, so the limit of the wait is raised from
// its default of 2,000.
TEST(SampleRecorder, StopsByItselfAfterTenMinutes) {
    SpeakingCourse child(wordsScene);
    std::optional<Samples> recording;
    // The callback names the recorder inside its own initialiser, so it must not run before
    // construction has ended. It has to fetch the samples itself through FrecordStop.
    SampleRecorder recorder(child.rig.stage, [&] { recording = recorder.FrecordStop(); });
    ASSERT_TRUE(recorder.FrecordStart());
    EXPECT_EQ(child.waitUntil([&] { return recording.has_value(); }, 20'000), 18'000);
    EXPECT_EQ(recording->frames(), 600 * sampleRate);
    EXPECT_FALSE(child.rig.audio.isCapturing());
}

}  // namespace
}  // namespace vovo
