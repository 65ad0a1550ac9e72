#include "server/MultipartStream.h"

#include <algorithm>

namespace vovo {

void MultipartStream::expectBodyOf(httplib::Request& request) {
    const auto length = request.headers.find("Content-Length");
    if (!request.is_multipart_form_data() || length == request.headers.end()) return;
    bodyLeft = std::strtoull(length->second.c_str(), nullptr, 10);
    length->second = std::to_string(*bodyLeft + lineBreak.size());
}

ssize_t MultipartStream::read(char* bytes, size_t size) {
    if (!bodyLeft) return connection.read(bytes, size);
    if (*bodyLeft == 0) {
        const size_t count = lineBreak.copy(bytes, size);
        lineBreak.remove_prefix(count);
        return static_cast<ssize_t>(count);
    }
    const ssize_t count = connection.read(bytes, std::min(size, *bodyLeft));
    if (count > 0) *bodyLeft -= count;
    return count;
}

}  // namespace vovo
