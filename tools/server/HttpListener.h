// cpp-httplib's server, fit for a whole class that connects at once and quick to start and stop.
#pragma once

#include <httplib.h>

#include <mutex>
#include <set>
#include <string>
#include <thread>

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

private:
    bool process_and_close_socket(socket_t connection) override;
    bool admit(socket_t connection);
    void dismiss(socket_t connection);

    std::mutex connectionsMutex;
    std::set<socket_t> connections;
    bool stopping = false;
    std::thread acceptor;
};

}  // namespace vovo
