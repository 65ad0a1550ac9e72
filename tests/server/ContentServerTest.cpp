#include <gmock/gmock.h>
#include <httplib.h>
#include <sys/resource.h>

#include <fmt/format.h>
#include <chrono>

#include <fstream>
#include <pugixml.hpp>

#include "RawConnection.h"
#include "Slowdown.h"
#include "server/Server.h"

namespace vovo {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

const std::string phonics = "contents_Vovo/contents_BtoC/phonics";

class ContentServerTest : public testing::Test {
protected:
    ~ContentServerTest() override { fs::remove_all(scratch); }

    static fs::path makeScratch() {
        std::string name = fs::temp_directory_path() / "vovo-server-XXXXXX";
        return mkdtemp(name.data());
    }

    void write(const std::string& path, const std::string& bytes) {
        fs::create_directories((root / path).parent_path());
        std::ofstream(root / path, std::ios::binary) << bytes;
    }

    static httplib::Response get(const Server& from, const std::string& target,
                                 const httplib::Headers& headers = {}) {
        httplib::Client client(from.address());
        client.set_url_encode(false);
        const auto result = client.Get(target, headers);
        return result ? *result : httplib::Response();
    }

    httplib::Response get(const std::string& target, const httplib::Headers& headers = {}) {
        return get(server, target, headers);
    }

    static std::string child(const httplib::Response& reply, const char* name) {
        pugi::xml_document document;
        EXPECT_TRUE(document.load_string(reply.body.c_str())) << reply.body;
        return document.document_element().child_value(name);
    }

    const fs::path scratch = makeScratch();
    const fs::path root = scratch / "bin";
    Server server{{.content = root, .keepRequests = true}};
};

TEST_F(ContentServerTest, ServesFilesWholeAndThroughLinksInsideTheTree) {
    std::string video(700'001, '\0');
    for (size_t i = 0; i < video.size(); ++i) video[i] = static_cast<char>(i % 251);
    write("contents_TOTAL/Level_1/ice cream.flv", video);
    write("contents_TOTAL/empty.txt", "");
    write("save_log.movie", "log");
    fs::create_directory_symlink("contents_TOTAL/Level_1", root / "contents_IOS");

    EXPECT_TRUE(get("/solution/contents_TOTAL/Level_1/ice%20cream.flv").body == video);
    EXPECT_TRUE(get("/solution/contents_IOS/ice%20cream.flv").body == video);
    EXPECT_EQ(get("/solution/save_log.movie").body, "log");
    EXPECT_EQ(get("/solution/contents_TOTAL/empty.txt").status, 200);
}

TEST_F(ContentServerTest, HoldsRangesToTheFile) {
    write("contents_TOTAL/a.mp3", "0123456789");
    const struct {
        const char* range;
        int status;
        const char* contentRange;
        const char* body;
    } cases[] = {
        {"bytes=2-4", 206, "bytes 2-4/10", "234"},
        {"bytes=7-", 206, "bytes 7-9/10", "789"},
        {"bytes=-2", 206, "bytes 8-9/10", "89"},
        {"bytes=8-9223372036854775807", 206, "bytes 8-9/10", "89"},
        {"bytes=-99", 206, "bytes 0-9/10", "0123456789"},
        {"bytes=0-1,4-5", 200, "", "0123456789"},
        {"bytes=10-", 416, "bytes */10", "The range lies outside the file.\n"},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.range);
        const auto reply = get("/solution/contents_TOTAL/a.mp3", {{"Range", expected.range}});
        EXPECT_EQ(reply.status, expected.status);
        EXPECT_EQ(reply.get_header_value("Content-Range"), expected.contentRange);
        EXPECT_EQ(reply.body, expected.body);
    }
}

TEST_F(ContentServerTest, ServesNothingButContent) {
    write("vovo-server", "secret");
    write("../outside/key", "secret");
    write("../bin2/key", "secret");
    write("contents_TOTAL/a.txt", "text");
    fs::create_directory_symlink("../../outside", root / "contents_TOTAL/out");
    fs::create_directory_symlink("../../bin2", root / "contents_TOTAL/sibling");
    fs::create_directory_symlink("..", root / "contents_TOTAL/up");

    const std::string paths[] = {"vovo-server",
                                 "../outside/key",
                                 (scratch / "outside/key").string(),
                                 "contents_TOTAL/../vovo-server",
                                 "contents_TOTAL/%2e%2e%2f%2e%2e%2foutside/key",
                                 "contents_TOTAL/out/key",
                                 "contents_TOTAL/sibling/key",
                                 "contents_TOTAL/up/vovo-server",
                                 "contents_TOTAL/a.txt%00.png",
                                 "contents_TOTAL",
                                 "contents_TOTAL/missing.txt",
                                 "contents_" + std::string(8000, 'a'),
                                 "loadDir.php?dir=..",
                                 "loadDir.php?dir=" + phonics + "/../../..",
                                 "loadDir.php"};
    for (const std::string& path : paths) EXPECT_EQ(get("/solution/" + path).status, 404) << path;
}

TEST_F(ContentServerTest, ListsThePhonicsPackWithItsMarkerLast) {
    write(phonics + "/Level2/check.png", "");
    write(phonics + "/Level2/Phonics_1_12.movie", "");
    write(phonics + "/Level3/Phonics_2_12.movie", "");
    write("../outside/key", "secret");
    fs::create_directory_symlink("Level3", root / phonics / "Level4");
    fs::create_directory_symlink(scratch / "outside", root / phonics / "Level5");
    fs::create_directory_symlink("..", root / phonics / "Level2/loop");

    EXPECT_EQ(get("/solution/loadDir.php?dir=" + phonics).body,
              phonics + "/Level2/Phonics_1_12.movie</br>" + phonics +
                  "/Level3/Phonics_2_12.movie</br>" + phonics + "/Level4/Phonics_2_12.movie</br>" +
                  phonics + "/Level2/check.png</br>");
}

TEST_F(ContentServerTest, TheSampleAccountsShowEveryStatus) {
    const auto logIn = [&](const std::string& id) {
        return get("/solution/php/login_vovo.php?id=" + id + "&first_login=0");
    };
    const std::pair<const char*, const char*> cases[] = {
        {"demo", "OPEN"}, {"stopped", "ABORT"},        {"elsewhere", "IP_NOT_MACTH"},
        {"nob", "NOB"},   {"%3Cb%3E", "ID_ENCORRECT"}, {"", "ID_ENCORRECT"}};
    for (const auto& [id, status] : cases) EXPECT_EQ(child(logIn(id), "status"), status) << id;

    EXPECT_EQ(child(logIn("demo"), "id"), "demo");
    EXPECT_EQ(child(logIn("demo"), "level_4"), "12");
    EXPECT_EQ(child(logIn("kids"), "grade_type"), "KIDS");
    EXPECT_EQ(child(logIn("kids"), "level_2"), "2");
    EXPECT_EQ(child(logIn("home"), "org_type"), "persnol");
    EXPECT_EQ(child(logIn("stopped"), "level_1"), "0");
}

TEST_F(ContentServerTest, BelievesAForwardedAddressOnlyFromItsProxy) {
    const std::string login = "/solution/php/login_vovo.php?id=elsewhere&first_login=0";
    const httplib::Headers forwarded{{"X-Real-IP", "192.0.2.1"}};
    EXPECT_EQ(child(get(login, forwarded), "status"), "IP_NOT_MACTH");
    EXPECT_EQ(child(get(Server({.proxy = "127.0.0.1"}), login, forwarded), "status"), "OPEN");
}

TEST_F(ContentServerTest, TheSampleSiteOffersNoUpdateAndHasAStorePage) {
    EXPECT_EQ(child(get("/solution/setup/AppVersionMobile_vovo.xml"), "versionNumber"),
              VOVO_VERSION);
    EXPECT_THAT(get("/setup_Ferrow_online_android.php?action=AboutKob").body,
                HasSubstr("Vovo English"));
}

TEST_F(ContentServerTest, ShowsATestItsRequestsAndLogsNoID) {
    testing::internal::CaptureStderr();
    get("/solution/php/login_vovo.php?id=a%26b%20c&first_login=1");
    EXPECT_EQ(get("/solution/php/save_log.php?op=Flogin&id=demo").status, 200);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].fields.at("id"), "a&b c");
    EXPECT_EQ(requests[1].target, "/solution/php/save_log.php?op=Flogin&id=demo");
}

TEST_F(ContentServerTest, SaysWhyItCannotStart) {
    const int taken = std::stoi(server.address().substr(server.address().rfind(':') + 1));
    EXPECT_THAT([&] { Server second({.port = taken}); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("cannot listen")));

    write("accounts.xml", R"(<accounts><account id="twin"/><account id="twin"/></accounts>)");
    EXPECT_THAT([&] { Server faulty({.site = root}); },
                testing::ThrowsMessage<std::runtime_error>(
                    testing::AllOf(HasSubstr("account 2"), Not(HasSubstr("twin")))));
}

// The second of two requests sent together is not answered, a head of more than 16 KiB is refused
// as soon as it is that long, and a HEAD gets the headers of a file without its bytes.
TEST_F(ContentServerTest, AnswersOneRequestAConnectionAndNoLongerHeadThanItTakes) {
    write("contents_TOTAL/a.txt", "text");
    std::string endless = "GET /solution/contents_TOTAL/a.txt HTTP/1.1\r\n";
    while (endless.size() < 17 * 1024) endless += "X-Padding: " + std::string(100, 'x') + "\r\n";
    const std::pair<std::string, std::string> cases[] = {
        {"GET /solution/contents_TOTAL/a.txt HTTP/1.1\r\n\r\nGET /solution/save_log.movie "
         "HTTP/1.1\r\n\r\n",
         "HTTP/1.1 200 OK\r\nAccept-Ranges: bytes\r\nConnection: close\r\nContent-Length: 4\r\n"
         "Content-Type: text/plain\r\n\r\ntext"},
        {endless,
         "HTTP/1.1 400 Bad Request\r\nConnection: close\r\nContent-Length: 26\r\n"
         "Content-Type: text/plain; charset=utf-8\r\n\r\nThe request is malformed.\n"},
        {"HEAD /solution/contents_TOTAL/a.txt HTTP/1.1\r\n\r\n",
         "HTTP/1.1 200 OK\r\nAccept-Ranges: bytes\r\nConnection: close\r\nContent-Length: 4\r\n"
         "Content-Type: text/plain\r\n\r\n"},
    };
    for (const auto& [sent, reply] : cases) {
        const RawConnection client(server.address());
        ASSERT_TRUE(client.send(sent));
        EXPECT_EQ(client.read(), reply) << sent.substr(0, 60);
    }
}

TEST_F(ContentServerTest, StopsWithoutWaitingForAStalledDownload) {
    write("contents_TOTAL/long.flv", std::string(32 << 20, 'x'));
    auto brief = std::make_unique<Server>(ServerOptions{.content = root});
    const auto begun = std::chrono::steady_clock::now();
    const auto result = httplib::Client(brief->address())
                            .Get("/solution/contents_TOTAL/long.flv", [&](const char*, size_t) {
                                brief.reset();
                                return true;
                            });
    EXPECT_FALSE(result);
    EXPECT_LT(std::chrono::steady_clock::now() - begun, std::chrono::seconds(15));
}

// As one laptop could: heads that stop, one half a request line in, one before its end, a body that
// stops, and replies that are not read. Each is still held, and goes on when its client does.
TEST_F(ContentServerTest, AnswersAtOnceBesideAThousandClientsThatStall) {
    constexpr int stalled = 1000;
    rlimit descriptors{};
    getrlimit(RLIMIT_NOFILE, &descriptors);
    // A socket at each end of every connection, and the file of each reply that is not read.
    descriptors.rlim_cur = std::max<rlim_t>(descriptors.rlim_cur, 3 * stalled + 100);
    descriptors.rlim_max = std::max(descriptors.rlim_max, descriptors.rlim_cur);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &descriptors), 0)
        << "a client and the server need " << descriptors.rlim_cur << " descriptors";
    std::string video(8 << 20, '\0');
    for (size_t i = 0; i < video.size(); ++i) video[i] = static_cast<char>(i % 251);
    write("contents_TOTAL/long.flv", video);
    write("contents_TOTAL/a.txt", "text");

    const std::string body = "--b\r\n" + std::string(1'000'000, 'x');
    const struct {
        std::string sent;
        std::string rest;
        /// None for the video.
        const char* reply;
    } kinds[] = {
        {"GET /solution/php/login_vovo.php?id=de", "mo HTTP/1.1\r\n\r\n", "<status>OPEN"},
        {"GET /solution/contents_TOTAL/a.txt HTTP/1.1\r\nHost: x\r\n", "\r\n", "\r\n\r\ntext"},
        {fmt::format("POST /GorvexServer3Tier/GorvexAsr HTTP/1.1\r\nContent-Length: {}\r\n"
                     "Content-Type: multipart/form-data; boundary=b\r\n\r\n{}",
                     body.size(), body.substr(0, 5)),
         body.substr(5), "400 Bad Request"},
        {"GET /solution/contents_TOTAL/long.flv HTTP/1.1\r\n\r\n", "", nullptr},
    };
    std::vector<RawConnection> clients;
    for (int i = 0; i < stalled; ++i) {
        const auto& kind = kinds[i % std::size(kinds)];
        clients.emplace_back(server.address(), kind.reply ? 0 : 4096);
        ASSERT_TRUE(clients.back().send(kind.sent));
    }

    httplib::Client client(server.address());
    const auto atOnce = inThisBuild(std::chrono::seconds(1));
    client.set_connection_timeout(atOnce);
    client.set_read_timeout(atOnce);
    const auto begun = std::chrono::steady_clock::now();
    const auto login = client.Get("/solution/php/login_vovo.php?id=demo");
    const auto file = client.Get("/solution/contents_TOTAL/a.txt");
    const auto upload =
        client.Post("/GorvexServer3Tier/GorvexAsr",
                    "--b\r\nContent-Disposition: form-data; name=\"CID\"\r\n\r\nvovo\r\n--b--",
                    "multipart/form-data; boundary=b");
    EXPECT_LT(std::chrono::steady_clock::now() - begun, atOnce);
    ASSERT_TRUE(login && file && upload);
    EXPECT_EQ(child(*login, "status"), "OPEN");
    EXPECT_EQ(file->body, "text");
    EXPECT_THAT(upload->body, HasSubstr("no SENTENCE"));

    for (size_t i = 0; i < std::size(kinds); ++i) {
        const RawConnection& stalledClient = clients[clients.size() - std::size(kinds) + i];
        ASSERT_TRUE(stalledClient.send(kinds[i].rest)) << kinds[i].sent;
        const std::string reply = stalledClient.read();
        if (kinds[i].reply) {
            EXPECT_THAT(reply, HasSubstr(kinds[i].reply)) << kinds[i].sent;
        } else {
            EXPECT_TRUE(reply.ends_with("\r\n\r\n" + video)) << reply.size();
        }
    }
}

}  // namespace
}  // namespace vovo
