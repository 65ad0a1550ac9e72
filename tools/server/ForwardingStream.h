// A connection that passes everything on to another, for one that changes some of it.
#pragma once

#include <httplib.h>

#include <string>

namespace vovo {

// Each override hands its arguments on unchanged and returns the result as it is, so a derived
// class overrides only the calls it alters. Wrappers stack: HttpListener::answer reads through a
// MultipartStream over a HeldStream over the library's stream.
class ForwardingStream : public httplib::Stream {
public:
    explicit ForwardingStream(httplib::Stream& connection) : connection(connection) {}

    ssize_t read(char* bytes, size_t size) override { return connection.read(bytes, size); }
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

protected:
    // Not owned: the wrapped stream must outlive this one.
    httplib::Stream& connection;
};

}  // namespace vovo
