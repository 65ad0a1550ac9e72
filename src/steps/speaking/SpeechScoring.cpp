/*
 * Posts a recording and its cleaned text to the scoring server for the language and turns the XML
 * reply into a verdict. Every outcome passes through `finish`, which clears the request and the
 * loading display before it reports. A missing service or a failed request gives `unscored`, while
 * a reply without a usable score counts as a fail.
 */
#include "steps/speaking/SpeechScoring.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "Upload/ScoringUpload.h"
#include "core/Syllables.h"
#include "platform/Diagnostics.h"

namespace vovo {
namespace {

// The score must exceed this: 1000 fails and 1001 passes.
constexpr int passScore = 1000;

struct Service {
    std::string_view path;
    std::string_view code;
};

constexpr PerLanguage<Service> services{
    .eng = {"/GorvexServer3Tier/GorvexAsr", "E"},
    .kor = {"/GorvexServer3TierK/GorvexAsr", "K"},
    .chi = {"/GorvexServerVCC/GorvexAsr", "C"},
};

}  // namespace

std::string scoringSentence(std::string_view text, Language language) {
    if (language == Language::chi) return withoutScoringMarks(hanziOnly(text));
    return withoutScoringMarks(text);
}

int scoreIn(const XmlElement& reply, Language language) {
    // Chinese replies are searched one level deeper, inside an `r` element.
    const XmlElement* result = language == Language::chi ? reply.first("r") : &reply;
    const XmlElement* info = result ? result->first("sentenceinfo") : nullptr;
    const std::string text = info ? trimmed(info->textOf("score")) : "";
    const char* const end = text.data() + text.size();
    double score = 0;
    // The whole text must be a number, so "12x" gives 0. Empty text parses nothing and leaves the
    // score at 0.
    if (std::from_chars(text.data(), end, score).ptr != end || std::isnan(score)) return 0;
    // Clamping comes first because converting a double outside the range of int is undefined. The
    // fraction is cut off, so 1000.9 becomes 1000 and does not pass.
    return static_cast<int>(std::clamp(score, -1e9, 1e9));
}

SpeechScoring::SpeechScoring(MainShell& shell, Node& loading_mc)
    : loading_mc(loading_mc), shell(shell) {
    loading_mc.hide();
}

void SpeechScoring::FrecordScoreCheck(const Samples& recording, std::string_view text,
                                      Language language, std::function<void(Verdict)> done) {
    const auto finish = [this, done = std::move(done)](Verdict verdict) {
        cancel();
        if (verdict == Verdict::unscored) diagnose("the recording was not scored");
        done(verdict);
    };
    loading_mc.show();
    const Service& service = services[language];
    if (service.path.empty()) {
        // Waiting for a frame keeps `done` from running inside this call. The cancel in `finish`
        // makes the frame callback run only once.
        urlLoader = loading_mc.onEnterFrame([finish] { finish(Verdict::unscored); });
        return;
    }

    Request request(shell.state.voiceIP + std::string(service.path));
    request.body = scoringPostData(shell.uploadHelper, recording,
                                   {.SENTENCE = scoringSentence(text, language),
                                    .LANGUAGE = service.code,
                                    .CID = shell.configuration.CID});
    urlLoader = shell.stage.load.xml(request, [finish, language](const Result<XmlElement>& reply) {
        if (!reply) return finish(Verdict::unscored);
        finish(scoreIn(*reply, language) > passScore ? Verdict::pass : Verdict::fail);
    });
}

void SpeechScoring::cancel() {
    urlLoader.cancel();
    loading_mc.hide();
}

}  // namespace vovo
