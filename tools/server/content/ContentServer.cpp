/*
 * Maps the application's GET paths to handlers that answer from the accounts, the content tree or
 * two fixed files of the site folder. Some handlers keep a pointer to this object, so it has to
 * stay in place for as long as the HTTP server may call them. Requests change none of its members.
 * A content request goes through ContentTree::find(), which decides whether it may be served, and
 * then to sendFile().
 */
#include "server/content/ContentServer.h"

#include <algorithm>
#include <functional>

#include "server/HttpListener.h"
#include "server/content/FileReply.h"

namespace vovo {
namespace {

constexpr auto phonicsPack = "contents_Vovo/contents_BtoC/phonics";
constexpr auto phonicsMarker = "/Level2/check.png";

}  // namespace

ContentServer::ContentServer(const ServerOptions& options)
    : tree(options.content),
      accounts(options.site / "accounts.xml"),
      site(options.site),
      proxy(options.proxy) {}

void ContentServer::addRoutes(httplib::Server& http) const {
    // The library takes the first route that matches, so the exact paths have to be added before
    // the pattern at the end, which fits several of them as well.
    http.Get(R"(/solution/php/login_vovo\.php)", std::bind_front(&ContentServer::logIn, this));
    http.Get(R"(/solution/php/save_log\.php)",
             [](const httplib::Request&, httplib::Response& response) {
                 response.set_content("OK\n", "text/plain");
             });
    http.Get(R"(/solution/loadDir\.php)", std::bind_front(&ContentServer::listPhonicsPack, this));
    http.Get(R"(/solution/setup/AppVersionMobile_vovo\.xml)",
             std::bind_front(sendFile, site / "AppVersionMobile_vovo.xml"));
    http.Get(R"(/setup_Ferrow_online_android\.php)",
             std::bind_front(sendFile, site / "store.html"));
    // Bounded, because std::regex recurses once for every character that it matches.
    http.Get("/solution/(.{1,512})", std::bind_front(&ContentServer::sendContent, this));
}

void ContentServer::logIn(const httplib::Request& request, httplib::Response& response) const {
    // A client can write this header itself, so it counts only from the proxy; otherwise the
    // peer's own address goes to the account's address check.
    const bool viaProxy = request.remote_addr == proxy && request.has_header("X-Real-IP");
    const std::string address =
        viaProxy ? request.get_header_value("X-Real-IP") : request.remote_addr;
    response.set_header("Cache-Control", "no-store");
    response.set_content(accounts.loginReply(request.get_param_value("id"), address),
                         "text/xml; charset=utf-8");
}

void ContentServer::listPhonicsPack(const httplib::Request& request,
                                    httplib::Response& response) const {
    if (request.get_param_value("dir") != phonicsPack) {
        return refuse(response, 404, "Only the phonics pack is listed.");
    }
    // Sorted order alone would put a file such as /Level2/d.mp3 after the marker.
    std::vector<std::string> entries = tree.list(phonicsPack);
    // A device that holds the marker takes the pack for complete, so the marker has to come last.
    std::stable_partition(entries.begin(), entries.end(),
                          [](const std::string& entry) { return !entry.ends_with(phonicsMarker); });
    std::string listing;
    for (const std::string& entry : entries) listing += entry + "</br>";
    response.set_content(listing, "text/plain; charset=utf-8");
}

void ContentServer::sendContent(const httplib::Request& request,
                                httplib::Response& response) const {
    if (const auto file = tree.find(request.matches[1])) return sendFile(*file, request, response);
    response.status = 404;
}

}  // namespace vovo
