// Fetching bytes by address, from HTTP or from local files.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Workers.h"

namespace vovo {

struct Request {
    struct Body {
        std::string contentType;
        Bytes bytes;
    };
    using Query = std::vector<std::pair<std::string, std::string>>;

    Request(std::string address, Query query = {}, std::optional<Body> body = std::nullopt)
        : address(std::move(address)), query(std::move(query)), body(std::move(body)) {}
    Request(const char* address) : address(address) {}

    /// An HTTP address or a file's, as plain text: nothing in it is encoded, and a "?" is part of
    /// a name. It is all of a request that diagnostics show, so secrets go into the query.
    std::string address;
    Query query;
    /// With a body the request is a POST.
    std::optional<Body> body;
};

struct Receiver {
    /// The next bytes, and the size of the whole (0 if it is not known).
    std::function<void(Bytes chunk, std::size_t total)> onData;
    std::function<void(const Result<>&)> onEnd;
};

class Transport {
public:
    virtual ~Transport() = default;

    /// The receiver is called on the main thread, never before this call has returned.
    virtual Handle fetch(const Request& request, Receiver receiver) = 0;
};

/// The real thing. An error status is a failure, and so is a transfer that falls silent.
class NetworkTransport final : public Transport {
public:
    NetworkTransport(Folders folders, Workers& workers, Time patience = std::chrono::seconds(15));
    ~NetworkTransport() override;

    Handle fetch(const Request& request, Receiver receiver) override;

private:
    Handle fetchFile(const std::string& address, Receiver receiver);
    Handle fetchHttp(const Request& request, Receiver receiver);

    struct Network;
    Folders folders;
    Workers& workers;
    Time patience;
    std::unique_ptr<Network> network;
};

}  // namespace vovo
