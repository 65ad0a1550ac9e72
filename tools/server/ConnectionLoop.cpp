#include "server/ConnectionLoop.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <list>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace vovo {
namespace {

using Clock = std::chrono::steady_clock;

// How long a client may take over its whole head, or stay silent while it sends the body or
// takes the reply, and how long a connection waits after its reply for the client to close it.
constexpr auto patience = std::chrono::seconds(30);
// The library takes a line of up to 8 KiB; a learner's device sends a few hundred bytes.
constexpr size_t longestHead = 16 * 1024;
// Past this much of the bodies that are on their way, the one that began first is dropped: a
// learner's recording takes a second to arrive, and a client that sends slowly waits longest.
constexpr size_t bodyRoom = 256 << 20;
// A worker only waits for the recogniser or the disk, never for a client.
constexpr size_t mostThreads = 256;
constexpr size_t readSize = 64 * 1024;
// A worker goes on to the next request after this many parts of a reply that the client takes as
// fast as they are made.
constexpr int partsAtOnce = 16;
constexpr int unsentBytes = 128 * 1024;
constexpr std::string_view goOn = "HTTP/1.1 100 Continue\r\n\r\n";

/// A thread pool that grows with demand, so that a server nobody calls costs nothing to start.
/// Urgent jobs go first: a new request is not kept waiting by the parts of long replies.
class GrowingPool {
public:
    void enqueue(std::function<void()> job, bool urgent) {
        const std::lock_guard lock(mutex);
        (urgent ? urgentJobs : jobs).push_back(std::move(job));
        // The others read a file, for which a thread for each processor is enough.
        const size_t most =
            urgent ? mostThreads : std::max(1U, std::thread::hardware_concurrency());
        if (urgentJobs.size() + jobs.size() > idle && threads.size() < most) {
            try {
                threads.emplace_back([this](const std::stop_token& stop) { work(stop); });
            } catch (const std::system_error&) {
                // The system has no thread to spare: those that there are will do.
                if (threads.empty()) throw;
            }
        }
        arrived.notify_one();
    }

    /// Waits for the jobs in hand and those that are queued.
    void shutdown() { threads.clear(); }

private:
    void work(const std::stop_token& stop) {
        std::unique_lock lock(mutex);
        while (true) {
            ++idle;
            const bool hasJob =
                arrived.wait(lock, stop, [this] { return !urgentJobs.empty() || !jobs.empty(); });
            --idle;
            if (!hasJob) return;
            auto& queue = urgentJobs.empty() ? jobs : urgentJobs;
            const auto job = std::move(queue.front());
            queue.pop_front();
            lock.unlock();
            job();
            lock.lock();
        }
    }

    std::mutex mutex;
    std::condition_variable_any arrived;
    std::deque<std::function<void()>> urgentJobs;
    std::deque<std::function<void()>> jobs;
    size_t idle = 0;
    std::vector<std::jthread> threads;
};

/// What the loop has to know of a head to read the rest of the request.
struct Head {
    size_t bodyLength = 0;
    bool expectsContinue = false;
};

bool sameName(std::string_view name, std::string_view other) {
    return std::ranges::equal(name, other, [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) ==
               std::tolower(static_cast<unsigned char>(b));
    });
}

// Reads the lines as the library does: those that do not end in CRLF are passed over, the first of
// two equal names counts, and a length that is no number is none.
Head readHead(std::string_view head) {
    std::optional<std::string_view> length;
    std::optional<std::string_view> expect;
    for (size_t start = head.find('\n') + 1, end; start < head.size(); start = end + 1) {
        end = head.find('\n', start);
        const auto line = head.substr(start, end - start);
        const size_t colon = line.find(':');
        if (!line.ends_with('\r') || colon == std::string_view::npos) continue;
        const auto name = line.substr(0, colon);
        auto value = line.substr(colon + 1, line.size() - colon - 2);
        value.remove_prefix(std::min(value.find_first_not_of(" \t"), value.size()));
        if (!length && sameName(name, "Content-Length")) length = value;
        if (!expect && sameName(name, "Expect")) expect = value;
    }
    Head result{.expectsContinue = expect == "100-continue"};
    const auto method = head.substr(0, head.find(' '));
    if (length && method != "GET" && method != "HEAD") {
        std::from_chars(length->data(), length->data() + length->size(), result.bodyLength);
    }
    return result;
}

enum class Phase { head, body, answering, sending, closing, gone };

struct Connection {
    Exchange exchange;
    Phase phase = Phase::head;
    /// How many bytes of the request are wanted, once the head is in.
    size_t wanted = 0;
    /// Of the room for bodies.
    size_t held = 0;
    /// Of the reply.
    size_t sent = 0;
    bool answered = false;
    bool failed = false;
    /// The events that the loop is told of, if any.
    std::optional<uint32_t> watched;
    Clock::time_point deadline;
    std::optional<std::list<Connection*>::iterator> inLine;
    std::optional<std::list<Connection*>::iterator> inBodies;
    std::list<Connection>::iterator self;

    ~Connection() {
        if (exchange.socket != INVALID_SOCKET) ::close(exchange.socket);
    }
};

}  // namespace

struct ConnectionLoop::State {
    State(socket_t listening, size_t largestBody, std::function<void(Exchange&)> answer)
        : listening(listening), largestBody(largestBody), answer(std::move(answer)) {
        if (epoll < 0 || wakeup < 0) {
            throw std::system_error(errno, std::system_category(), "epoll");
        }
        fcntl(listening, F_SETFL, fcntl(listening, F_GETFL) | O_NONBLOCK);
        control(EPOLL_CTL_ADD, listening, EPOLLIN, &this->listening);
        control(EPOLL_CTL_ADD, wakeup, EPOLLIN, &this->wakeup);
        thread = std::thread([this] { run(); });
    }

    ~State() {
        stopping = true;
        wake();
        thread.join();
        pool.shutdown();
        ::close(epoll);
        ::close(wakeup);
    }

    bool control(int operation, int socket, uint32_t events, void* data) const {
        epoll_event event{.events = events, .data = {.ptr = data}};
        return epoll_ctl(epoll, operation, socket, &event) == 0;
    }

    void wake() const {
        const uint64_t one = 1;
        [[maybe_unused]] const auto written = ::write(wakeup, &one, sizeof one);
    }

    void run() {
        std::array<epoll_event, 256> events{};
        while (!stopping) {
            const int count = epoll_wait(epoll, events.data(), events.size(), timeout());
            if (count < 0 && errno != EINTR) {
                throw std::system_error(errno, std::system_category(), "epoll_wait");
            }
            for (int i = 0; i < count; ++i) {
                void* const data = events[i].data.ptr;
                if (data == &listening) {
                    acceptAll();
                } else if (data == &wakeup) {
                    takeFinished();
                } else {
                    serve(*static_cast<Connection*>(data));
                }
            }
            for (const auto now = Clock::now(); !line.empty() && line.front()->deadline <= now;) {
                close(*line.front());
            }
            bury();
        }
    }

    /// In milliseconds, until the next deadline or the next try to accept.
    int timeout() const {
        std::optional<Clock::time_point> next;
        if (!line.empty()) next = line.front()->deadline;
        if (!accepting) next = std::min(next.value_or(pausedUntil), pausedUntil);
        if (!next) return -1;
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(*next - Clock::now());
        return static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
    }

    void acceptAll() {
        while (true) {
            const socket_t socket =
                accept4(listening, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (socket != INVALID_SOCKET) {
                admit(socket);
            } else if (errno == EMFILE || errno == ENFILE) {
                // Out of descriptors: the longest idle connection makes room, or new ones wait.
                if (!shed()) return pauseAccepting();
            } else if (errno != EINTR && errno != ECONNABORTED) {
                return;
            }
        }
    }

    bool shed() {
        const auto idle = std::ranges::find_if(line, [](const Connection* connection) {
            return connection->phase == Phase::head || connection->phase == Phase::closing;
        });
        if (idle == line.end()) return false;
        close(**idle);
        return true;
    }

    void pauseAccepting() {
        accepting = false;
        pausedUntil = Clock::now() + std::chrono::milliseconds(100);
        control(EPOLL_CTL_MOD, listening, 0, &listening);
    }

    void admit(socket_t socket) {
        const int yes = 1;
        setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        // Otherwise the system takes megabytes of a reply that the client does not read.
        setsockopt(socket, IPPROTO_TCP, TCP_NOTSENT_LOWAT, &unsentBytes, sizeof unsentBytes);
        Connection& connection = connections.emplace_back();
        connection.self = std::prev(connections.end());
        connection.exchange.socket = socket;
        // The head has to be whole in time, however slowly it comes.
        wait(connection);
        watch(connection, EPOLLIN);
    }

    void serve(Connection& connection) {
        switch (connection.phase) {
            case Phase::head:
            case Phase::body: return receive(connection);
            case Phase::sending: return send(connection);
            case Phase::closing: return discard(connection);
            case Phase::answering:
            case Phase::gone: return;
        }
    }

    void receive(Connection& connection) {
        std::string& request = connection.exchange.request;
        const size_t wanted = connection.phase == Phase::head ? longestHead : connection.wanted;
        const ssize_t count = recv(connection.exchange.socket, scratch.data(),
                                   std::min(scratch.size(), wanted - request.size()), 0);
        if (count < 0) {
            if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) close(connection);
            return;
        }
        // The library answers what it can of a request that ends early.
        if (count == 0) return request.empty() ? close(connection) : handOver(connection);
        const size_t searched = request.size();
        request.append(scratch.data(), count);
        if (connection.phase == Phase::body) {
            wait(connection);
            hold(connection, count);
            if (connection.phase == Phase::body && request.size() >= connection.wanted) {
                handOver(connection);
            }
            return;
        }
        const size_t end = request.find("\n\r\n", searched < 2 ? 0 : searched - 2);
        if (end != std::string::npos) return readBody(connection, end + 3);
        // The library refuses a head that is too long.
        if (request.size() >= longestHead) handOver(connection);
    }

    void readBody(Connection& connection, size_t headLength) {
        const std::string& request = connection.exchange.request;
        const Head head = readHead(std::string_view(request).substr(0, headLength));
        connection.wanted = headLength + head.bodyLength;
        // The library refuses a body that is too large; it reads none of it.
        if (head.bodyLength > largestBody || request.size() >= connection.wanted) {
            return handOver(connection);
        }
        if (head.expectsContinue && request.size() == headLength) {
            connection.exchange.continued = true;
            if (::send(connection.exchange.socket, goOn.data(), goOn.size(), MSG_NOSIGNAL) !=
                static_cast<ssize_t>(goOn.size())) {
                return close(connection);
            }
        }
        connection.phase = Phase::body;
        connection.inBodies = bodies.insert(bodies.end(), &connection);
        wait(connection);
        hold(connection, request.size() - headLength);
    }

    void hold(Connection& connection, size_t bytes) {
        connection.held += bytes;
        roomTaken += bytes;
        while (roomTaken > bodyRoom && !bodies.empty()) close(*bodies.front());
    }

    void release(Connection& connection) {
        if (connection.inBodies) bodies.erase(*std::exchange(connection.inBodies, std::nullopt));
        roomTaken -= std::exchange(connection.held, 0);
    }

    void handOver(Connection& connection) {
        connection.phase = Phase::answering;
        if (connection.inBodies) bodies.erase(*std::exchange(connection.inBodies, std::nullopt));
        unwait(connection);
        unwatch(connection);
        pool.enqueue(
            [this, &connection] {
                if (!stopping) work(connection);
                const std::lock_guard lock(finishedMutex);
                finished.push_back(&connection);
                // The loop takes all that are there when it wakes.
                if (finished.size() == 1) wake();
            },
            !connection.answered);
    }

    /// Answers the request, or makes the next parts of the reply, and sends what the client has
    /// room for, so that a reply that fits needs the loop no more.
    void work(Connection& connection) const {
        Exchange& exchange = connection.exchange;
        try {
            if (!std::exchange(connection.answered, true)) {
                answer(exchange);
                std::string().swap(exchange.request);
            }
            for (int part = 0;; ++part) {
                if (!sendWhatFits(connection)) break;
                if (connection.sent < exchange.reply.size() || !exchange.nextPart ||
                    part == partsAtOnce) {
                    return;
                }
                exchange.reply.clear();
                connection.sent = 0;
                const auto made = exchange.nextPart(exchange.reply);
                if (made == Exchange::Part::failed) break;
                if (made == Exchange::Part::last) exchange.nextPart = nullptr;
            }
        } catch (const std::exception& error) {
            fmt::print(stderr, "vovo-server: {}\n", error.what());
        }
        connection.failed = true;
    }

    /// False if the connection failed.
    static bool sendWhatFits(Connection& connection) {
        const std::string& reply = connection.exchange.reply;
        while (connection.sent < reply.size()) {
            const ssize_t count = ::send(connection.exchange.socket, reply.data() + connection.sent,
                                         reply.size() - connection.sent, MSG_NOSIGNAL);
            if (count >= 0) {
                connection.sent += count;
            } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
                return true;
            } else if (errno != EINTR) {
                return false;
            }
        }
        return true;
    }

    void takeFinished() {
        uint64_t count = 0;
        [[maybe_unused]] const auto read = ::read(wakeup, &count, sizeof count);
        std::vector<Connection*> done;
        {
            const std::lock_guard lock(finishedMutex);
            done.swap(finished);
        }
        for (Connection* connection : done) {
            release(*connection);
            if (connection->failed) {
                close(*connection);
                continue;
            }
            connection->phase = Phase::sending;
            wait(*connection);
            goOnSending(*connection);
        }
    }

    void send(Connection& connection) {
        const size_t before = connection.sent;
        if (!sendWhatFits(connection)) return close(connection);
        if (connection.sent > before) wait(connection);
        goOnSending(connection);
    }

    void goOnSending(Connection& connection) {
        Exchange& exchange = connection.exchange;
        // Until the client has room again.
        if (connection.sent < exchange.reply.size()) return watch(connection, EPOLLOUT);
        connection.sent = 0;
        exchange.reply.clear();
        if (exchange.nextPart) return handOver(connection);
        // What the client sends now is read and dropped: closing with unread bytes would reset
        // the connection, and the client could lose the reply.
        std::string().swap(exchange.reply);
        shutdown(exchange.socket, SHUT_WR);
        connection.phase = Phase::closing;
        wait(connection);
        watch(connection, EPOLLIN);
    }

    void discard(Connection& connection) {
        const ssize_t count = recv(connection.exchange.socket, scratch.data(), scratch.size(), 0);
        if (count == 0 ||
            (count < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
            close(connection);
        }
    }

    void close(Connection& connection) {
        if (connection.phase == Phase::gone) return;
        unwait(connection);
        unwatch(connection);
        ::close(std::exchange(connection.exchange.socket, INVALID_SOCKET));
        connection.phase = Phase::gone;
        // Events of this round may still name it.
        gone.push_back(&connection);
        release(connection);
    }

    void bury() {
        for (const Connection* connection : gone) connections.erase(connection->self);
        if (!accepting && (!gone.empty() || Clock::now() >= pausedUntil)) {
            accepting = true;
            control(EPOLL_CTL_MOD, listening, EPOLLIN, &listening);
        }
        gone.clear();
    }

    /// Gives the connection a deadline of `patience` from now, which comes after all others.
    void wait(Connection& connection) {
        unwait(connection);
        connection.deadline = Clock::now() + patience;
        connection.inLine = line.insert(line.end(), &connection);
    }

    void unwait(Connection& connection) {
        if (connection.inLine) line.erase(*std::exchange(connection.inLine, std::nullopt));
    }

    void watch(Connection& connection, uint32_t events) {
        if (connection.watched == events) return;
        const int operation = connection.watched ? EPOLL_CTL_MOD : EPOLL_CTL_ADD;
        connection.watched = events;
        if (!control(operation, connection.exchange.socket, events, &connection)) {
            connection.watched.reset();
            close(connection);
        }
    }

    void unwatch(Connection& connection) {
        if (!std::exchange(connection.watched, std::nullopt)) return;
        epoll_ctl(epoll, EPOLL_CTL_DEL, connection.exchange.socket, nullptr);
    }

    // Not const: their addresses tell their events apart.
    socket_t listening;
    int wakeup = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    const int epoll = epoll_create1(EPOLL_CLOEXEC);
    const size_t largestBody;
    const std::function<void(Exchange&)> answer;
    std::atomic<bool> stopping = false;
    bool accepting = true;
    Clock::time_point pausedUntil;
    std::array<char, readSize> scratch{};

    std::list<Connection> connections;
    /// Those that have a deadline, the soonest first.
    std::list<Connection*> line;
    /// Those that are receiving a body, in the order they began.
    std::list<Connection*> bodies;
    size_t roomTaken = 0;
    std::vector<Connection*> gone;

    std::mutex finishedMutex;
    std::vector<Connection*> finished;
    // Last, so that no worker outlives what it uses.
    GrowingPool pool;
    std::thread thread;
};

ConnectionLoop::ConnectionLoop(socket_t listening, size_t largestBody,
                               std::function<void(Exchange&)> answer)
    : state(std::make_unique<State>(listening, largestBody, std::move(answer))) {}

ConnectionLoop::~ConnectionLoop() = default;

}  // namespace vovo
