#include "server/HttpListener.h"

#include <fmt/format.h>

#include <stdexcept>
#include <string_view>
#include <utility>

#include "server/MultipartStream.h"

namespace vovo {
namespace {

// A reply's body that the library would write at once goes out in parts of this size, each made
// when the client has taken the one before.
constexpr size_t partSize = 64 * 1024;

// Set while a worker answers, for the reply to be handed over in parts.
thread_local Exchange* answering = nullptr;

/// The connection as the library sees it: the request as it arrived, and a reply that goes out
/// once it is made.
class HeldStream : public ForwardingStream {
public:
    HeldStream(httplib::Stream& connection, Exchange& exchange)
        : ForwardingStream(connection), exchange(exchange), unread(exchange.request) {}

    ssize_t read(char* bytes, size_t size) override {
        const size_t count = unread.copy(bytes, size);
        unread.remove_prefix(count);
        return static_cast<ssize_t>(count);
    }
    ssize_t write(const char* bytes, size_t size) override {
        exchange.reply.append(bytes, size);
        return static_cast<ssize_t>(size);
    }
    bool is_readable() const override { return !unread.empty(); }
    bool is_writable() const override { return true; }

private:
    Exchange& exchange;
    std::string_view unread;
};

/// Takes the body's provider from a reply that the library is about to write, so that each part
/// is made only when the client has room for it.
void sendInParts(httplib::Response& response, Exchange& exchange) {
    if (!response.content_provider_ || response.content_length_ == 0 ||
        response.is_chunked_content_provider_ || response.content_provider_resource_releaser_) {
        return;
    }
    exchange.nextPart = [provider = std::exchange(response.content_provider_, nullptr),
                         length = response.content_length_,
                         offset = size_t{0}](std::string& reply) mutable {
        const size_t before = offset;
        httplib::DataSink sink;
        sink.write = [&](const char* bytes, size_t size) {
            reply.append(bytes, size);
            offset += size;
            return true;
        };
        sink.is_writable = [] { return true; };
        sink.done = [] {};
        if (!provider(offset, std::min(partSize, length - offset), sink) || offset == before) {
            return Exchange::Part::failed;
        }
        return offset < length ? Exchange::Part::more : Exchange::Part::last;
    };
}

void switchOffLibraryExtras(httplib::Request& request) {
    // The library does not hold a range to the length of the content; sendFile does.
    request.ranges.clear();
    // Compressing a few lines of XML takes longer than sending them.
    request.headers.erase("Accept-Encoding");
}

}  // namespace

void refuse(httplib::Response& response, int status, const std::string& reason) {
    response.status = status;
    response.set_content(reason + "\n", "text/plain; charset=utf-8");
}

HttpListener::HttpListener() {
    set_payload_max_length(0);
    // The library's default, SO_REUSEPORT, would let a second server share the port unnoticed.
    set_socket_options([](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
        // Only a plain body of a stated length is held to the payload limit by the library.
        const bool hasBody = request.method != "GET" && request.method != "HEAD";
        if (hasBody &&
            (!request.has_header("Content-Length") || request.has_header("Transfer-Encoding") ||
             request.has_header("Content-Encoding"))) {
            refuse(response, 400, "The body needs a Content-Length and no encoding.");
            return HandlerResponse::Handled;
        }
        return HandlerResponse::Unhandled;
    });
    set_post_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
        if (watcher) watcher(request, response);
        if (answering && request.method != "HEAD") sendInParts(response, *answering);
    });
    set_error_handler(Handler([](const httplib::Request&, httplib::Response& response) {
        if (!response.body.empty()) return;
        switch (response.status) {
            case 400: return refuse(response, 400, "The request is malformed.");
            case 404: return refuse(response, 404, "There is nothing at this address.");
            case 413: return refuse(response, 413, "The request is too large.");
            default: return;
        }
    }));
    set_exception_handler(
        [](const httplib::Request&, httplib::Response& response, const std::exception_ptr& thrown) {
            try {
                std::rethrow_exception(thrown);
            } catch (const std::exception& error) {
                fmt::print(stderr, "vovo-server: {}\n", error.what());
            }
            refuse(response, 500, "The server failed; its log says why.");
        });
}

HttpListener::~HttpListener() {
    loop.reset();
    if (svr_sock_ != INVALID_SOCKET) {
        httplib::detail::close_socket(svr_sock_.exchange(INVALID_SOCKET));
    }
}

int HttpListener::start(const std::string& host, int port) {
    const int bound = port == 0 ? bind_to_any_port(host) : bind_to_port(host, port) ? port : -1;
    if (bound < 0) {
        throw std::runtime_error(
            fmt::format("cannot listen on {} port {}: is it in use?", host, port));
    }
    // The library is built with room for five waiting connections; a sixth would stall a second.
    ::listen(svr_sock_, SOMAXCONN);
    loop = std::make_unique<ConnectionLoop>(svr_sock_, payload_max_length_,
                                            [this](Exchange& exchange) { answer(exchange); });
    return bound;
}

void HttpListener::watch(Handler watcher) {
    this->watcher = std::move(watcher);
}

// One request to a connection: an idle one would hold a descriptor, and the proxy that faces a
// real network keeps its own alive.
void HttpListener::answer(Exchange& exchange) {
    // The library's own connection is asked only for the addresses of its two ends.
    httplib::detail::process_client_socket(
        exchange.socket, 0, 0, 0, 0, [&](httplib::Stream& connection) {
            HeldStream held(connection, exchange);
            MultipartStream stream(held);
            bool closed = false;
            answering = &exchange;
            process_request(stream, true, closed, [&](httplib::Request& request) {
                switchOffLibraryExtras(request);
                // The loop has told the client to go on, and has the body.
                if (exchange.continued) request.headers.erase("Expect");
                stream.expectBodyOf(request);
            });
            answering = nullptr;
            return true;
        });
}

}  // namespace vovo
