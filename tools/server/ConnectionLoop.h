// Holds the connections of a listening socket on one thread, and lets a worker answer a request
// only once the whole of it has arrived, so that a client that sends or reads slowly, or not at
// all, costs a descriptor and no thread.
#pragma once

#include <httplib.h>

#include <functional>
#include <memory>
#include <string>

namespace vovo {

/// A request that has arrived, and the reply that a worker makes for it.
struct Exchange {
    enum class Part { more, last, failed };

    socket_t socket = INVALID_SOCKET;
    /// The head, and as much of the body as its Content-Length names.
    std::string request;
    /// Whether the client has been told already to send the body that it announced with Expect.
    bool continued = false;
    /// What is yet to be sent.
    std::string reply;
    /// If set, appends the next part of the reply once the rest has gone.
    std::function<Part(std::string& reply)> nextPart;
};

class ConnectionLoop {
public:
    /// Takes the connections of `listening`, which is bound and listens. `answer` fills in the
    /// reply to each request, on a worker.
    ConnectionLoop(socket_t listening, size_t largestBody, std::function<void(Exchange&)> answer);
    /// Drops every connection, with the requests that have not been answered yet.
    ~ConnectionLoop();

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace vovo
