/*
 * Runs NetworkTransport against a local HTTP server and a temporary folder, checking what arrives,
 * what fails and when callbacks stop. The server runs on its own thread, while callbacks are
 * awaited on the test's thread through Runtime::waitForEvents. Stalled and mute replies block on
 * the shared future released, which lets go when the promise in release is dropped.
 */
#include "platform/Transport.h"

#include <httplib.h>

#include <future>

#include "platform/Runtime.h"
#include "support/Expect.h"
#include "support/TempFolder.h"

namespace vovo {
namespace {

using namespace std::chrono_literals;

/// The real transport with real threads, and a server that can misbehave.
class Transfers : public testing::Test {
protected:
    Transfers() {
        const auto echo = [](const httplib::Request& in, httplib::Response& out) {
            out.set_content(in.path + "|" + in.get_param_value("q") + "|" +
                                in.get_header_value("Content-Type") + "|" + in.body,
                            "text/plain");
        };
        server.Get("/echo.*", echo).Post("/echo", echo);
        server.Get("/status/(.*)", [](const httplib::Request& in, httplib::Response& out) {
            out.status = std::stoi(in.matches[1]);
            out.set_content("an error page", "text/plain");
        });
        // Eight bytes are announced but four are sent at first. For /cut the provider then returns
        // false, which ends the reply short; for /stall it waits for the release and sends the
        // other four.
        server.Get("/(cut|stall)", [this](const httplib::Request& in, httplib::Response& out) {
            const bool stall = in.path == "/stall";
            out.set_content_provider(8, "text/plain",
                                     [=, this](auto, auto, httplib::DataSink& sink) {
                                         sink.write("half", 4);
                                         if (stall) released.wait();
                                         return stall && sink.write("rest", 4);
                                     });
        });
        server.Get("/mute", [this](const auto&, auto&) { released.wait(); });
        // One request per connection, so an idle connection does not keep a server thread waiting
        // for the next request.
        server.set_keep_alive_max_count(1);
        site = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        // The port is already bound, so the address is known before this thread starts. The
        // constructor then waits until the server is running, so no test can send a request too
        // early.
        serving = std::jthread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    // The release must come before the stop: a handler still waiting on the future would keep the
    // server's threads from ending, and joining them would hang. Dropping an unfulfilled promise
    // ends wait() without an exception.
    ~Transfers() override {
        release.reset();
        server.stop();
    }

    /// The reply, or "failed: " and the reason.
    static std::string fetch(Transport& through, const Request& request) {
        std::string reply;
        // The callbacks write to these locals, so the function must not return before the end has
        // been reported. A failure replaces any part of the reply that has already arrived.
        bool ended = false;
        const Handle transfer =
            through.fetch(request, {[&](const Bytes& chunk, std::size_t) { reply += chunk; },
                                    [&](const Result<>& outcome) {
                                        if (!outcome) reply = "failed: " + outcome.reason();
                                        ended = true;
                                    }});
        while (!ended) Runtime::waitForEvents();
        return reply;
    }
    std::string fetch(const Request& request) { return fetch(transport, request); }

    /// Dropping it lets the stalled replies go on.
    std::optional<std::promise<void>> release{std::in_place};
    // Members are built in the order they are declared: this needs release above it, and folders
    // needs folder. They are destroyed in reverse, so serving is joined before server goes.
    std::shared_future<void> released = release->get_future();
    httplib::Server server;
    std::jthread serving;
    std::string site;
    TempFolder folder;
    const Folders folders{folder.path / "app", folder.path / "documents"};
    ThreadWorkers workers;
    NetworkTransport transport{folders, workers};
};

TEST_F(Transfers, NamesQueriesAndBodiesArriveAsTheyAreWritten) {
    const std::string name = "사과 táo+100%20?#&.mp3";
    EXPECT_EQ(fetch({site + "/echo/" + name, {{"q", "a&b=c+ 果"}}}),
              "/echo/" + name + "|a&b=c+ 果||");
    // The explicit length keeps the zero byte, at which a C string would end.
    const Bytes body("a\0\xFF", 3);
    EXPECT_EQ(fetch({site + "/echo", {}, Request::Body{"audio/wav", body}}),
              "/echo||audio/wav|" + body);
    folder.write("app/" + name, "beside");
    folder.write("documents/" + name, "stored");
    // A bare name is looked up in the app folder, and one that begins with sharedStorage in the
    // documents folder.
    EXPECT_EQ(fetch(name), "beside");
    EXPECT_EQ(fetch(std::string(sharedStorage) + name), "stored");
}

TEST_F(Transfers, WhatGoesWrongIsAFailure) {
    folder.write("secret", "secret");
    folder.write("app/a/b", "b");
    // Several of these lie close to something that exists: secret stands just outside the app
    // folder, "a" is a folder, and "a/b" followed by a zero byte would name a real file if it were
    // cut there. The explicit length 5 keeps that zero byte.
    for (const std::string& address : std::vector<std::string>{
             site + "/status/404", site + "/status/500", site + "/status/302", site + "/cut",
             site + "/a/../echo", "http://127.0.0.1:1/", "http://", "missing", "a", "../secret",
             "a\\..\\..\\secret", std::string("a/b\0c", 5)}) {
        EXPECT_THAT(fetch(address), testing::StartsWith("failed: ")) << address;
    }
}

TEST_F(Transfers, SilenceBeforeOrWithinTheReplyIsAFailure) {
    // The 200 ms limit has to cover both a reply that never begins and one that stops after
    // "half".
    NetworkTransport impatient(folders, workers, 200ms);
    for (const char* path : {"/mute", "/stall"}) {
        EXPECT_EQ(fetch(impatient, site + path), "failed: the server fell silent");
    }
}

TEST_F(Transfers, OneThatIsDroppedNeverCallsBack) {
    folder.write("app/file", "contents");
    const auto never = [](auto&&...) { ADD_FAILURE() << "called back"; };
    for (const std::string& address : {site + "/stall", std::string("file")}) {
        // The first transfer is cancelled before any event is handled, the second from inside its
        // own callback. The handle is declared beforehand so that the callback can reach it, and
        // it must already be set by then, so fetch may not call back before it returns.
        transport.fetch(address, {never, never}).cancel();
        Handle transfer;
        transfer = transport.fetch(address, {[&](auto&&...) {
                                                 EXPECT_TRUE(transfer);
                                                 transfer.cancel();
                                             },
                                             never});
        while (transfer) Runtime::waitForEvents();
    }
    // Later transfers must still complete after the cancelled ones, and waiting for them gives a
    // stray callback time to show itself.
    release.reset();
    EXPECT_EQ(fetch(site + "/stall"), "halfrest");
    EXPECT_EQ(fetch("file"), "contents");
}

// Qt may let go of a reply's connections on its own network thread, so none of them owns what the
// receiver holds: that goes with the handle, on the thread that drops it.
TEST_F(Transfers, WhatTheReceiverHoldsGoesWithTheHandle) {
    folder.write("app/file", "contents");
    for (const std::string& address :
         {site + "/echo", site + "/status/404", site + "/stall", std::string("file")}) {
        auto held = std::make_shared<int>();
        const std::weak_ptr<int> watched = held;
        bool heard = false;
        // A braced list is evaluated from left to right, so the first callback copies held before
        // the second moves it away. After that only the callbacks own the object, and cancel must
        // destroy both for the weak pointer to expire.
        Handle transfer = transport.fetch(
            address, {[&heard, held](auto&&...) { heard = true; },
                      [&heard, held = std::move(held)](auto&&...) { heard = true; }});
        while (!heard) Runtime::waitForEvents();
        transfer.cancel();
        EXPECT_TRUE(watched.expired()) << address;
    }
}

}  // namespace
}  // namespace vovo
