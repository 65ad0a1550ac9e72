// A connection on which a multipart body may end right after its closing delimiter, as the
// standard allows and the application does. The library's parser wants a line break there.
#pragma once

#include <httplib.h>

#include <optional>
#include <string_view>

#include "server/ForwardingStream.h"

namespace vovo {

class MultipartStream : public ForwardingStream {
public:
    using ForwardingStream::ForwardingStream;

    /// To be called between the headers and the body. Lengthens a multipart body by a line break.
    void expectBodyOf(httplib::Request& request);

    ssize_t read(char* bytes, size_t size) override;

private:
    std::optional<size_t> bodyLeft;
    std::string_view lineBreak = "\r\n";
};

}  // namespace vovo
