#include "server/HttpListener.h"

#include <fmt/format.h>

#include <condition_variable>
#include <deque>
#include <stdexcept>
#include <vector>

#include "server/MultipartStream.h"

namespace vovo {
namespace {

// A connection keeps its thread while it waits for a slow client or for the recogniser.
constexpr size_t mostThreads = 256;
constexpr time_t patienceSeconds = 30;

/// A thread pool that grows with demand, so that a server nobody calls costs nothing to start.
class GrowingPool : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> job) override {
        const std::lock_guard lock(mutex);
        jobs.push_back(std::move(job));
        if (jobs.size() > idle && threads.size() < mostThreads) {
            threads.emplace_back([this](const std::stop_token& stop) { work(stop); });
        }
        arrived.notify_one();
    }

    void shutdown() override { threads.clear(); }

private:
    void work(const std::stop_token& stop) {
        std::unique_lock lock(mutex);
        while (true) {
            ++idle;
            const bool hasJob = arrived.wait(lock, stop, [this] { return !jobs.empty(); });
            --idle;
            if (!hasJob) return;
            const auto job = std::move(jobs.front());
            jobs.pop_front();
            lock.unlock();
            job();
            lock.lock();
        }
    }

    std::mutex mutex;
    std::condition_variable_any arrived;
    std::deque<std::function<void()>> jobs;
    size_t idle = 0;
    std::vector<std::jthread> threads;
};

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
    new_task_queue = [] { return new GrowingPool; };
    set_tcp_nodelay(true);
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
    if (!acceptor.joinable()) return;
    {
        const std::lock_guard lock(connectionsMutex);
        stopping = true;
        for (const socket_t connection : connections) ::shutdown(connection, SHUT_RDWR);
    }
    stop();
    acceptor.join();
}

int HttpListener::start(const std::string& host, int port) {
    const int bound = port == 0 ? bind_to_any_port(host) : bind_to_port(host, port) ? port : -1;
    if (bound < 0) {
        throw std::runtime_error(
            fmt::format("cannot listen on {} port {}: is it in use?", host, port));
    }
    // The library is built with room for five waiting connections; a sixth would stall a second.
    ::listen(svr_sock_, SOMAXCONN);
    acceptor = std::thread([this] { listen_after_bind(); });
    // Until then, stop() would do nothing.
    while (!is_running() && svr_sock_ != INVALID_SOCKET) std::this_thread::yield();
    return bound;
}

// One request to a connection: an idle one would tie up a thread, and the proxy that faces a real
// network keeps its own alive.
bool HttpListener::process_and_close_socket(socket_t connection) {
    const auto answer = [this](httplib::Stream& socketStream) {
        MultipartStream stream(socketStream);
        bool closed = false;
        return process_request(stream, true, closed, [&](httplib::Request& request) {
            switchOffLibraryExtras(request);
            stream.expectBodyOf(request);
        });
    };
    const bool answered =
        admit(connection) && httplib::detail::process_client_socket(connection, patienceSeconds, 0,
                                                                    patienceSeconds, 0, answer);
    dismiss(connection);
    return answered;
}

bool HttpListener::admit(socket_t connection) {
    const std::lock_guard lock(connectionsMutex);
    return !stopping && connections.insert(connection).second;
}

void HttpListener::dismiss(socket_t connection) {
    const std::lock_guard lock(connectionsMutex);
    connections.erase(connection);
    httplib::detail::close_socket(connection);
}

}  // namespace vovo
