/*
 * Runs a real server for each test and posts speech to it as the application would, then checks
 * the score or the refusal that comes back. The path is one way: a voice or a noise is made as
 * Audio, wave() turns it into WAV bytes, Upload wraps these in a multipart body, post() sends it,
 * and score() reads the number out of the XML. Most tests go through score(), which also requires
 * status 200; those on refusals and on the 100-continue exchange look at the raw reply instead. A
 * tongue picks its service by position, so the table of services and the enum must stay in step.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <httplib.h>

#include <cmath>
#include <future>
#include <pugixml.hpp>
#include <random>

#include "RawConnection.h"
#include "server/Server.h"
#include "sound/Speech.h"

namespace vovo {
namespace {

// A score passes only above this: the tests use EXPECT_GT for a pass and EXPECT_LE for a fail, so
// exactly 1000 is a fail.
constexpr int passScore = 1000;
const std::string boundary = "abcdefghijklmnopqrstuvwxyabcdefg";

// One scoring address, the LANGUAGE value it is sent, and the path from the reply's root element
// to the score. The last differs by service: the third one has an extra r level.
struct Service {
    const char* path;
    const char* language;
    const char* score;
};

// In the order of Tongue.
constexpr Service services[] = {
    {"/GorvexServer3Tier/GorvexAsr", "E", "sentenceinfo/score"},
    {"/GorvexServer3TierK/GorvexAsr", "K", "sentenceinfo/score"},
    {"/GorvexServerVCC/GorvexAsr", "C", "r/sentenceinfo/score"},
};

// Takes the low `size` bytes, lowest first. A negative sample turned into size_t keeps its two's
// complement bits, so -16383 gives 01 C0. `size` must not exceed the width of size_t, or the shift
// is undefined.
std::string littleEndian(size_t value, int size) {
    std::string bytes;
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> 8 * i);
    return bytes;
}

/// As the application writes it: at twice the synthesiser's rate, and with its own RIFF length.
std::string wave(const Audio& audio) {
    // Each sample goes in twice, which turns 22050 samples a second into the 44100 that the header
    // states without changing the pitch. Samples must lie within -1 and 1 to fit the two bytes.
    std::string data;
    for (const float sample : audio.samples) {
        const auto bytes = littleEndian(static_cast<int>(sample * 32767), 2);
        data += bytes + bytes;
    }
    // The fields before the samples take 44 bytes, and RefusesABadRequestWithItsReason patches
    // them by offset: channels at 22, rate at 24, length of the data at 40. A field added or
    // widened here moves those offsets.
    return "RIFF" + littleEndian(data.size() + 44, 4) + "WAVEfmt " + littleEndian(16, 4) +
           littleEndian(1, 2) + littleEndian(1, 2) + littleEndian(44100, 4) +
           littleEndian(88200, 4) + littleEndian(2, 2) + littleEndian(16, 2) + "data" +
           littleEndian(data.size(), 4) + data;
}

// The defaults make a well-formed request with a WAV of no samples, so a test names only the field
// it changes. score() fills the first three by position, so their order matters.
struct Upload {
    std::string sentence = "apple";
    std::string audio = wave({});
    std::string language = "E";
    std::string CID = "vovo";

    std::string body() const {
        const std::pair<const char*, std::string> fields[] = {{"SENTENCE", sentence},
                                                              {"SEX", "0"},
                                                              {"AUDIOSAMPLE", "11025"},
                                                              {"AUDIOTYPE", "WAV"},
                                                              {"LANGUAGE", language},
                                                              {"RESULTTYPE", "XML"},
                                                              {"CID", CID},
                                                              {"Filename", "Sample.wav"}};
        // No line break comes before the dashes, because the value of the part before ends with
        // one. The body closes with the boundary and two dashes, and no line break after them.
        const std::string opening = "--" + boundary + "\r\nContent-Disposition: form-data; name=";
        std::string body;
        for (const auto& [name, value] : fields) {
            body += fmt::format("{}\"{}\"\r\n\r\n{}\r\n", opening, name, value);
        }
        return body + opening +
               "\"AUDIO\"; filename=\"Sample.wav\"\r\n"
               "Content-Type: application/octet-stream\r\n\r\n" +
               audio + "\r\n--" + boundary + "--";
    }
};

Audio betweenPauses(const Audio& sound, double pause = 0.5) {
    return Audio::silence(pause).append(sound).append(Audio::silence(pause));
}

Audio said(const std::string& text, const Voice& voice = {}) {
    return betweenPauses(speak(text, voice).audio);
}

// The generator starts from its default seed on each call, so the same length and level give the
// same samples and a failure can be repeated.
Audio noise(double seconds, float level) {
    Audio audio = Audio::silence(seconds);
    std::minstd_rand random;
    for (float& sample : audio.samples) {
        sample = std::uniform_real_distribution(-level, level)(random);
    }
    return audio;
}

class SpeechScoringTest : public testing::Test {
protected:
    // Makes a client of its own for each call, so many threads can post at once. When no reply
    // comes, the empty Response it returns has neither status 200 nor a score, so the caller's
    // checks fail without a crash.
    httplib::Response post(const std::string& body, const char* path = services[0].path,
                           const httplib::Headers& headers = {}) const {
        httplib::Client client(server.address());
        client.set_read_timeout(std::chrono::minutes(5));
        const auto result =
            client.Post(path, headers, body, "multipart/form-data; boundary=" + boundary);
        return result ? *result : httplib::Response();
    }

    // `tongue` must be one that has a service, since it indexes the table directly. If the reply
    // has no score, the expectation here fails and the result is 0, which a caller that expects a
    // low score would otherwise take for a good answer.
    int score(const Audio& audio, const std::string& text, Tongue tongue = Tongue::english) const {
        const Service& service = services[static_cast<int>(tongue)];
        const auto reply = post(Upload{text, wave(audio), service.language}.body(), service.path);
        pugi::xml_document document;
        document.load_string(reply.body.c_str());
        const auto score = document.document_element().first_element_by_path(service.score);
        EXPECT_TRUE(reply.status == 200 && score) << reply.status << " " << reply.body;
        return score.text().as_int();
    }

    Server server;
};

// Each recording is scored against both texts, so a scorer that passes or fails everything is
// caught. The wrong texts include near ones: a single word changed from moon to fish, and
// "T-shirts", which is only a part of what was said. The right ones may differ in capitals and
// punctuation, or hold a repeated word once.
TEST_F(SpeechScoringTest, PassesTheRightTextAndFailsAnother) {
    const struct {
        Voice voice;
        const char* spoken;
        const char* right;
        const char* wrong;
    } cases[] = {
        {{}, "I like apples.", "I like apples.", "The dog is big."},
        {{}, "Look at the moon with me", "Look at the moon with me", "Look at the fish with me"},
        {{.speaker = Speaker::girl}, "banana", "Banana", "teacher"},
        {{.speaker = Speaker::boy}, "cat", "cat", "moon"},
        {{}, "We'll wear T-shirts.", "Well wear Tshirts.", "T-shirts"},
        {{}, "Zorblat has 25 snizzles", "Zorblat has 25 snizzles", "Quimbo has 70 frumps"},
        {{}, "rabbit, rabbit", "rabbit", "Where is the rabbit going today"},
        {{Tongue::korean}, "나는 사과를 좋아해요.", "나는 사과를 좋아해요.", "내일 또 만나요."},
        {{Tongue::korean}, "고양이", "고양이", "연필"},
        {{Tongue::mandarin}, "你好，我喜欢苹果！", "你好，我喜欢苹果！", "这只狗很大"},
        {{Tongue::mandarin}, "太阳", "太阳", "铅笔"},
    };
    for (const auto& [voice, spoken, right, wrong] : cases) {
        const Audio audio = said(spoken, voice);
        EXPECT_GT(score(audio, right, voice.tongue), passScore) << spoken;
        EXPECT_LE(score(audio, wrong, voice.tongue), passScore) << spoken;
    }
}

// The click reaches 0.9, thirty times the 0.03 to which the voice is normalized, and twenty
// seconds of near silence lie on either side of the voice. A scorer that set its level by the
// loudest sample, or listened only near the start, would miss the words.
TEST_F(SpeechScoringTest, HearsAFaintVoiceAfterALongWaitAndBeforeALoudClick) {
    Audio audio = betweenPauses(speak("This is my cat").audio.normalize(0.03F), 20);
    audio.mix(noise(audio.seconds(), 0.001F)).append(noise(0.01, 0.9F)).append(noise(0.2, 0.001F));
    EXPECT_GT(score(audio, "This is my cat"), passScore);
    EXPECT_LE(score(audio, "Good morning teacher"), passScore);
}

TEST_F(SpeechScoringTest, FailsWhatIsNotAVoice) {
    Audio beep = Audio::silence(0.6);
    // One wave takes 2π × 8, about 50 samples, so this is a steady tone near 439 Hz at half of
    // full scale.
    for (size_t i = 0; i < beep.samples.size(); ++i) beep.samples[i] = std::sin(i / 8.F) / 2;
    const std::pair<const char*, Audio> cases[] = {
        {"empty", {}},
        {"silence", Audio::silence(2)},
        {"steady noise", noise(2, 0.3F)},
        {"blowing", betweenPauses(noise(0.6, 0.5F).soften(2000))},
        {"beep", betweenPauses(beep)},
    };
    for (const auto& [name, audio] : cases) {
        // Exactly 0 is asked for, not merely a score that does not pass.
        for (const char* text : {"fish", "blue"}) EXPECT_EQ(score(audio, text), 0) << name;
    }
}

// These texts must still be answered with status 200 and a score, as score() checks. The last one
// is given its length because it holds a zero byte, at which a plain literal would end; its first
// two bytes are not valid UTF-8.
TEST_F(SpeechScoringTest, FailsATextThatCannotBeSaid) {
    const Audio audio = said("apple");
    for (const std::string& text : {std::string(), std::string(". * /"), std::string(999, 'x'),
                                    std::string(300, '7'), std::string("\xE4\xFF\0\xED", 4)}) {
        EXPECT_LE(score(audio, text), passScore) << text;
    }
}

TEST_F(SpeechScoringTest, RefusesABadRequestWithItsReason) {
    const std::string whole = wave(Audio::silence(0.1));
    const std::string body = Upload{.audio = whole}.body();
    // Overwrites bytes without changing the length, so the other fields of the header stay where
    // they are.
    const auto patched = [&](size_t offset, const std::string& bytes) {
        return Upload{.audio = std::string(whole).replace(offset, bytes.size(), bytes)}.body();
    };
    // The first case is a good request with a line break after the closing boundary, and must
    // pass. The cut of 50 bytes takes the whole 38-byte closing line and 12 bytes of audio. The
    // length 0xFFFFFFFF claims far more data than follows. A LANGUAGE of K is wrong only because
    // all these go to the first service, which takes E.
    const struct {
        std::string body;
        int status;
        const char* reason;
        httplib::Headers headers;
    } cases[] = {
        {body + "\r\n", 200, "<score>"},
        {"no parts", 400, "malformed"},
        {body.substr(0, body.size() - 50), 400, "malformed"},
        {std::string(body).replace(body.find("SENTENCE"), 1, "X"), 400, "SENTENCE"},
        {Upload{.audio = "RIFF"}.body(), 400, "WAV"},
        {patched(22, littleEndian(2, 2)), 400, "mono"},
        {patched(24, littleEndian(0, 4)), 400, "WAV"},
        {patched(40, littleEndian(0xFFFFFFFF, 4)), 400, "whole"},
        {Upload{.language = "K"}.body(), 400, "LANGUAGE"},
        {Upload{.CID = "else"}.body(), 403, "CID"},
        {Upload{.sentence = std::string(1001, 'a')}.body(), 413, "SENTENCE"},
        {Upload{.audio = std::string(9 << 20, 0)}.body(), 413, "too large"},
        {"x", 400, "encoding", {{"Content-Encoding", "gzip"}}},
    };
    for (const auto& expected : cases) {
        const auto reply = post(expected.body, services[0].path, expected.headers);
        EXPECT_EQ(reply.status, expected.status) << expected.reason;
        EXPECT_THAT(reply.body, testing::HasSubstr(expected.reason));
    }
}

// With the names of the headers in small letters, as HTTP allows.
TEST_F(SpeechScoringTest, TellsAClientThatAsksWhetherToSendItsBodyToGoOn) {
    const std::string body = Upload{.audio = wave(Audio::silence(0.1))}.body();
    const RawConnection client(server.address());
    ASSERT_TRUE(
        client.send(fmt::format("POST {} HTTP/1.1\r\nexpect: 100-continue\r\ncontent-length: {}\r\n"
                                "Content-Type: multipart/form-data; boundary={}\r\n\r\n",
                                services[0].path, body.size(), boundary)));
    // Reading up to the blank line goes byte by byte, so nothing after the interim reply is
    // swallowed. The body is held back until this has come, as a client that waits would do.
    EXPECT_EQ(client.read("\r\n\r\n"), "HTTP/1.1 100 Continue\r\n\r\n");
    ASSERT_TRUE(client.send(body));
    const std::string reply = client.read();
    EXPECT_TRUE(reply.starts_with("HTTP/1.1 200 OK\r\n")) << reply;
    EXPECT_THAT(reply, testing::HasSubstr("<score>0</score>"));
    // The interim reply was read above, so finding it here would mean that it was sent twice.
    EXPECT_THAT(reply, testing::Not(testing::HasSubstr("100 Continue")));
}

TEST_F(SpeechScoringTest, AClassOfThirtyEachGetTheirOwnAnswer) {
    const Audio audio = said("elephant");
    constexpr int children = 30;
    std::vector<std::future<int>> scores;
    scores.reserve(children);
    for (int child = 0; child < children; ++child) {
        // `child` is captured by value because the loop changes it while the threads run. `audio`
        // may be shared by reference: the futures are destroyed before it, and each waits for its
        // thread.
        scores.push_back(std::async(std::launch::async, [&, child] {
            return score(audio, child % 2 == 0 ? "elephant" : "Vovoroo");
        }));
    }
    for (int child = 0; child < children; ++child) {
        // Neighbours send different texts, so an answer handed to the wrong child shows up as a
        // pass where a fail is due, or the reverse.
        EXPECT_EQ(scores[child].get() > passScore, child % 2 == 0) << child;
    }
}

}  // namespace
}  // namespace vovo
