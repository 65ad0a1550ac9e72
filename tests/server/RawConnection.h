// A connection to a server that a test drives byte by byte, as a client that stalls would.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace vovo {

class RawConnection {
public:
    /// To "http://127.0.0.1:PORT". With `receiveBuffer`, the system takes only about that much
    /// of a reply that is not read.
    explicit RawConnection(const std::string& address, int receiveBuffer = 0)
        : socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        if (socket < 0) throw std::runtime_error("no socket: out of descriptors?");
        if (receiveBuffer > 0) {
            setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
        }
        // A server that does not answer fails the test instead of holding it.
        const timeval patience{.tv_sec = 5, .tv_usec = 0};
        setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        sockaddr_in peer{.sin_family = AF_INET,
                         .sin_port = htons(std::stoi(address.substr(address.rfind(':') + 1)))};
        inet_pton(AF_INET, "127.0.0.1", &peer.sin_addr);
        if (connect(socket, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) != 0) {
            throw std::runtime_error("cannot connect to " + address);
        }
    }
    RawConnection(RawConnection&& other) noexcept : socket(std::exchange(other.socket, -1)) {}
    RawConnection& operator=(RawConnection&&) = delete;
    ~RawConnection() {
        if (socket >= 0) ::close(socket);
    }

    bool send(std::string_view bytes) const {
        return ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) ==
               static_cast<ssize_t>(bytes.size());
    }

    /// What comes until the server closes, or until `ending` has come.
    std::string read(std::string_view ending = {}) const {
        std::string received;
        char bytes[65536];
        while (ending.empty() || !received.ends_with(ending)) {
            const ssize_t count = recv(socket, bytes, ending.empty() ? sizeof bytes : 1, 0);
            if (count <= 0) break;
            received.append(bytes, count);
        }
        return received;
    }

private:
    int socket;
};

}  // namespace vovo
