/*
 * Joins the content and scoring routes to one listener and, if asked, records each request with
 * its reply's status. Routes and watcher are set before the listener starts, because workers may
 * use them from then on. The record is shared between those workers and the callers of requests
 * and forgetRequests, so a mutex guards it.
 */
#include "server/Server.h"

#include <fmt/format.h>

#include <mutex>

#include "server/HttpListener.h"
#include "server/content/ContentServer.h"
#include "server/speech/SpeechScoringServer.h"

namespace vovo {
namespace {

ReceivedRequest describe(const httplib::Request& request, const httplib::Response& response) {
    ReceivedRequest received{.method = request.method,
                             .target = request.target,
                             .path = request.path,
                             .fields = {request.params.begin(), request.params.end()},
                             .status = response.status};
    // emplace keeps an entry that is already there, so a query value wins over a body part of the
    // same name.
    for (const auto& [name, part] : request.files) received.fields.emplace(name, part.content);
    return received;
}

}  // namespace

struct Server::Parts {
    explicit Parts(const ServerOptions& options) : content(options), scoring(options) {}

    ContentServer content;
    SpeechScoringServer scoring;
    std::string address;
    std::mutex requestsMutex;
    std::vector<ReceivedRequest> requests;
    // Last, so that its threads have ended before anything they use goes.
    HttpListener listener;
};

Server::Server(const ServerOptions& options) : parts(std::make_unique<Parts>(options)) {
    parts->content.addRoutes(parts->listener);
    parts->scoring.addRoutes(parts->listener);
    if (options.keepRequests) {
        parts->listener.watch(
            [&kept = *parts](const httplib::Request& request, httplib::Response& response) {
                const std::lock_guard lock(kept.requestsMutex);
                kept.requests.push_back(describe(request, response));
            });
    }
    // The port comes from start, since options.port may be 0 for any free one.
    const int port = parts->listener.start(options.host, options.port);
    const bool isIPv6 = options.host.find(':') != std::string::npos;
    parts->address =
        fmt::format("http://{}:{}", isIPv6 ? "[" + options.host + "]" : options.host, port);
}

Server::~Server() = default;

const std::string& Server::address() const {
    return parts->address;
}

std::vector<ReceivedRequest> Server::requests() const {
    const std::lock_guard lock(parts->requestsMutex);
    // The copy is made before the lock is released.
    return parts->requests;
}

void Server::forgetRequests() {
    const std::lock_guard lock(parts->requestsMutex);
    parts->requests.clear();
}

}  // namespace vovo
