// Everything that the application GETs: content, login, session log, version, store page, listing.
#pragma once

#include <httplib.h>

#include "server/ServerOptions.h"
#include "server/content/Accounts.h"
#include "server/content/ContentTree.h"

namespace vovo {

class ContentServer {
public:
    explicit ContentServer(const ServerOptions& options);

    void addRoutes(httplib::Server& http) const;

private:
    void logIn(const httplib::Request& request, httplib::Response& response) const;
    void listPhonicsPack(const httplib::Request& request, httplib::Response& response) const;
    void sendContent(const httplib::Request& request, httplib::Response& response) const;

    ContentTree tree;
    Accounts accounts;
    std::filesystem::path site;
    std::string proxy;
};

}  // namespace vovo
