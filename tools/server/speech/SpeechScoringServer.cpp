/*
 * Answers the same kind of upload at three paths, which differ in the language they accept and in
 * the shape of the reply. The form fields are checked before the sound is read, and the first
 * check that fails ends the request with an error status. A readable recording in which no voice
 * is found still gets a normal reply, with a score of 0.
 */
#include "server/speech/SpeechScoringServer.h"

#include <fmt/format.h>

#include <functional>

#include "server/HttpListener.h"

namespace vovo {
namespace {

// A minute and a half of sound as the application records it.
constexpr size_t largestUpload = 8 << 20;
// Counted in bytes: at three bytes of UTF-8 each, 333 Korean syllables fit.
constexpr size_t longestSentence = 1000;

}  // namespace

struct SpeechScoringServer::Service {
    const char* path;
    const char* language;
    Tongue tongue;
    /// The element that the reply wraps around its <sentenceinfo>, if any.
    const char* wrapper = nullptr;
};

SpeechScoringServer::SpeechScoringServer(const ServerOptions& options) : CID(options.CID) {}

void SpeechScoringServer::addRoutes(httplib::Server& http) {
    constexpr Service services[] = {
        {"/GorvexServer3Tier/GorvexAsr", "E", Tongue::english},
        {"/GorvexServer3TierK/GorvexAsr", "K", Tongue::korean},
        {"/GorvexServerVCC/GorvexAsr", "C", Tongue::mandarin, "r"},
    };
    // The limit holds for the whole of http, not just for these routes.
    http.set_payload_max_length(largestUpload);
    // bind_front copies the service, so the handlers do not need the local table later. They do
    // keep a bare this, so the SpeechScoringServer must live as long as http serves.
    for (const Service& service : services) {
        http.Post(service.path, httplib::Server::Handler(
                                    std::bind_front(&SpeechScoringServer::answer, this, service)));
    }
}

// AUDIOSAMPLE is not read: the application sends 11025 with a file of 44,100 samples a second.
void SpeechScoringServer::answer(const Service& service, const httplib::Request& request,
                                 httplib::Response& response) {
    for (const char* name : {"SENTENCE", "LANGUAGE", "CID", "AUDIO"}) {
        if (!request.has_file(name)) {
            return refuse(response, 400, fmt::format("The multipart body has no {}.", name));
        }
    }
    // Uses what find returns without a test, so it relies on the loop above having found the name.
    const auto field = [&](const char* name) -> const std::string& {
        return request.files.find(name)->second.content;
    };
    if (field("CID") != CID) return refuse(response, 403, "This CID is not known here.");
    if (field("LANGUAGE") != service.language) {
        return refuse(response, 400, fmt::format("LANGUAGE must be {} here.", service.language));
    }
    if (field("SENTENCE").size() > longestSentence) {
        return refuse(response, 413, "SENTENCE is too long.");
    }
    const auto recording = readWave(field("AUDIO"));
    if (!recording) return refuse(response, 400, "AUDIO is not a whole 16-bit mono WAV file.");

    std::string result = fmt::format("<sentenceinfo><score>{}</score></sentenceinfo>",
                                     scorer.score(*recording, field("SENTENCE"), service.tongue));
    if (service.wrapper) result = fmt::format("<{0}>{1}</{0}>", service.wrapper, result);
    response.set_content(
        fmt::format("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<result>{}</result>\n", result),
        "text/xml; charset=utf-8");
}

}  // namespace vovo
