/*
 * Appends a line break to a multipart body and raises its Content-Length to match. Until
 * expectBodyOf sets bodyLeft, read passes everything through, headers included.
 */
#include "server/MultipartStream.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace vovo {

void MultipartStream::expectBodyOf(httplib::Request& request) {
    const auto length = request.headers.find("Content-Length");
    if (!request.is_multipart_form_data() || length == request.headers.end()) return;
    const uint64_t stated = std::strtoull(length->second.c_str(), nullptr, 10);
    // The library refuses such a length, which would wrap round.
    if (stated > std::numeric_limits<uint64_t>::max() - lineBreak.size()) return;
    bodyLeft = stated;
    // A stated 100 becomes 102: 100 bytes from the connection, then two from lineBreak.
    length->second = std::to_string(stated + lineBreak.size());
}

ssize_t MultipartStream::read(char* bytes, size_t size) {
    if (!bodyLeft) return connection.read(bytes, size);
    if (*bodyLeft == 0) {
        const size_t count = lineBreak.copy(bytes, size);
        lineBreak.remove_prefix(count);
        return static_cast<ssize_t>(count);
    }
    // Never reads past the stated body, so the line break follows its last byte.
    const ssize_t count = connection.read(bytes, std::min(size, *bodyLeft));
    if (count > 0) *bodyLeft -= count;
    return count;
}

}  // namespace vovo
