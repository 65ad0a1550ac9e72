// A request's head as the server's connection loop reads it, from any bytes: its first byte says in
// pieces of how many bytes the rest arrives. The pieces find the same head as the whole, and where
// the library takes the head to end, what body it reads and whether it says to go on with it, the
// loop takes them so too, so that the library has all of a request when a worker hands it over.
#include <httplib.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "server/HttpListener.h"
#include "server/RequestHead.h"

namespace {

/// A client that sends a head, then `bodyRoom` bytes of 'x' however long the head says its body is,
/// and keeps the reply.
class Client : public httplib::Stream {
public:
    static constexpr size_t bodyRoom = 1 << 20;

    explicit Client(std::string_view head) : head(head) {}

    ssize_t read(char* bytes, size_t size) override {
        const size_t count = head.copy(bytes, size);
        head.remove_prefix(count);
        if (count > 0) return static_cast<ssize_t>(count);
        const size_t filled = std::min(size, bodyRoom - bodyRead);
        std::fill_n(bytes, filled, 'x');
        bodyRead += filled;
        return static_cast<ssize_t>(filled);
    }
    ssize_t write(const char* bytes, size_t size) override {
        reply.append(bytes, size);
        return static_cast<ssize_t>(size);
    }
    bool is_readable() const override { return true; }
    bool is_writable() const override { return true; }
    socket_t socket() const override { return INVALID_SOCKET; }
    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        ip = "127.0.0.1";
        port = 1;
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        get_remote_ip_and_port(ip, port);
    }

    std::string_view head;
    size_t bodyRead = 0;
    std::string reply;
};

class Listener : public vovo::HttpListener {
public:
    using HttpListener::process_request;
};

bool operator==(const vovo::RequestHead& a, const vovo::RequestHead& b) {
    return a.length == b.length && a.bodyLength == b.bodyLength &&
           a.expectsContinue == b.expectsContinue;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const size_t piece = data[0] % 32 + 1;
    const std::string_view received(reinterpret_cast<const char*>(data) + 1, size - 1);

    const auto whole = vovo::readRequestHead(received);
    std::optional<vovo::RequestHead> inPieces;
    for (size_t arrived = 0; arrived < received.size() && !inPieces;) {
        const size_t searched = arrived;
        arrived = std::min(received.size(), arrived + piece);
        inPieces = vovo::readRequestHead(received.substr(0, arrived), searched);
    }
    if (whole.has_value() != inPieces.has_value() || (whole && !(*whole == *inPieces))) {
        std::abort();
    }
    if (!whole) return 0;

    static Listener library;
    Client exchange(received.substr(0, whole->length));
    bool headRead = false;
    uint64_t length = 0;
    bool expectsContinue = false;
    bool closed = false;
    library.process_request(exchange, true, closed, [&](httplib::Request& request) {
        // The library has read the head, and nothing of the body yet.
        headRead = true;
        if (!exchange.head.empty() || exchange.bodyRead > 0) std::abort();
        length = request.get_header_value<uint64_t>("Content-Length");
        expectsContinue = request.get_header_value("Expect") == "100-continue";
    });
    // A head that the library refuses is answered at once, whatever the loop makes of it.
    if (!headRead) return 0;
    if (expectsContinue != whole->expectsContinue) std::abort();
    if (exchange.bodyRead > 0 && whole->bodyLength != length) std::abort();
    return 0;
}
