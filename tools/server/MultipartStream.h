// A connection on which a multipart body may end right after its closing delimiter, as the
// standard allows and the application does. The library's parser wants a line break there.
#pragma once

#include <httplib.h>

#include <optional>
#include <string_view>

namespace vovo {

class MultipartStream : public httplib::Stream {
public:
    explicit MultipartStream(httplib::Stream& connection) : connection(connection) {}

    /// To be called between the headers and the body. Lengthens a multipart body by a line break.
    void expectBodyOf(httplib::Request& request);

    ssize_t read(char* bytes, size_t size) override;

    ssize_t write(const char* bytes, size_t size) override { return connection.write(bytes, size); }
    bool is_readable() const override { return connection.is_readable(); }
    bool is_writable() const override { return connection.is_writable(); }
    socket_t socket() const override { return connection.socket(); }
    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        connection.get_remote_ip_and_port(ip, port);
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        connection.get_local_ip_and_port(ip, port);
    }

private:
    httplib::Stream& connection;
    std::optional<size_t> bodyLeft;
    std::string_view lineBreak = "\r\n";
};

}  // namespace vovo
