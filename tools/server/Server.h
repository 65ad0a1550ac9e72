// The content and scoring server, running on threads of its own for as long as this object lives.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "server/ServerOptions.h"

namespace vovo {

struct ReceivedRequest {
    std::string method;
    /// The path and the query, exactly as they were sent.
    std::string target;
    /// Decoded, without the query.
    std::string path;
    /// The decoded query values and the parts of a multipart body, by name.
    std::map<std::string, std::string> fields;
    int status = 0;
};

class Server {
public:
    /// Throws std::runtime_error with the reason if the port or the accounts cannot be had.
    explicit Server(const ServerOptions& options = {});
    ~Server();

    /// Such as "http://127.0.0.1:8080".
    const std::string& address() const;

    /// With ServerOptions::keepRequests, the requests so far. Each is here before its reply leaves.
    std::vector<ReceivedRequest> requests() const;
    /// Lets a long run keep only the requests from now on.
    void forgetRequests();

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

}  // namespace vovo
