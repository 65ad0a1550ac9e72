// cpp-httplib's server, fit for a whole class that connects at once, for clients that stall, and
// quick to start and stop.
#pragma once

#include <httplib.h>

#include <memory>
#include <string>

#include "server/ConnectionLoop.h"

namespace vovo {

/// Answers with an error status and its reason in plain text.
void refuse(httplib::Response& response, int status, const std::string& reason);

class HttpListener : public httplib::Server {
public:
    HttpListener();
    /// Cuts the connections that are still open.
    ~HttpListener() override;

    /// Returns the port once requests are being taken. Throws std::runtime_error if it cannot bind.
    int start(const std::string& host, int port);

    /// Shows `watcher` each request and its reply, before the reply leaves.
    void watch(Handler watcher);

private:
    void answer(Exchange& exchange);

    Handler watcher;
    std::unique_ptr<ConnectionLoop> loop;
};

}  // namespace vovo
