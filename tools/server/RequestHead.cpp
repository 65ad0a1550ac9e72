#include "server/RequestHead.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>

namespace vovo {
namespace {

bool sameName(std::string_view name, std::string_view other) {
    return std::ranges::equal(name, other, [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) ==
               std::tolower(static_cast<unsigned char>(b));
    });
}

/// The first word of the request line, as the library splits it.
std::string_view methodOf(std::string_view requestLine) {
    std::string_view method;
    httplib::detail::split(requestLine.data(), requestLine.data() + requestLine.size(), ' ',
                           [&](const char* begin, const char* end) {
                               if (method.empty()) method = std::string_view(begin, end);
                           });
    return method;
}

}  // namespace

// The library does not offer its reader of headers, so this reads them as it does: a line ends at a
// line feed and counts only if it ends in CRLF, a line too long spoils the head, spaces and tabs
// around a value are dropped, an empty value is none, a value is URL-decoded, and the first of two
// equal names counts. A length is what strtoull makes of it, and only the methods whose body the
// library reads have one.
std::optional<RequestHead> readRequestHead(std::string_view received, size_t searched) {
    const size_t end = received.find("\n\r\n", searched < 2 ? 0 : searched - 2);
    if (end == std::string_view::npos) return std::nullopt;
    RequestHead head{.length = end + 3};
    const auto text = received.substr(0, head.length);
    const size_t firstLineEnd = text.find('\n');

    std::optional<std::string> length;
    std::optional<std::string> expect;
    for (size_t start = firstLineEnd + 1, lineEnd; start < text.size(); start = lineEnd + 1) {
        lineEnd = text.find('\n', start);
        auto line = text.substr(start, lineEnd - start);
        if (!line.ends_with('\r') || line.size() == 1) continue;
        if (line.size() + 1 > CPPHTTPLIB_HEADER_MAX_LENGTH) return head;
        line.remove_suffix(1);
        line.remove_suffix(line.size() - (line.find_last_not_of(" \t") + 1));
        const size_t colon = line.find(':');
        if (colon == std::string_view::npos) continue;
        auto value = line.substr(colon + 1);
        value.remove_prefix(std::min(value.find_first_not_of(" \t"), value.size()));
        if (value.empty()) continue;
        const auto name = line.substr(0, colon);
        if (!length && sameName(name, "Content-Length")) {
            length = httplib::detail::decode_url(std::string(value), false);
        }
        if (!expect && sameName(name, "Expect")) {
            expect = httplib::detail::decode_url(std::string(value), false);
        }
    }
    // The library compares the value as a C string.
    head.expectsContinue = expect && std::string_view(expect->c_str()) == "100-continue";
    const auto method = methodOf(text.substr(0, firstLineEnd));
    if (length && (method == "POST" || method == "PUT" || method == "PATCH" || method == "PRI" ||
                   method == "DELETE")) {
        head.bodyLength = std::strtoull(length->c_str(), nullptr, 10);
    }
    return head;
}

}  // namespace vovo
