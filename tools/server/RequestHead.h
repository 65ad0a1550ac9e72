// Where a request's head ends in the bytes that have come so far, and what it says of the body
// behind it: what the connection loop must know to wait for the whole request before a worker
// takes it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace vovo {

struct RequestHead {
    /// In bytes, with the empty line that ends it.
    size_t length = 0;
    /// Of the body that the library reads after the head: none for a request that it reads none of.
    uint64_t bodyLength = 0;
    /// Whether the client waits to be told to send its body.
    bool expectsContinue = false;
};

/// The head at the start of `received`, once it has come whole. Its end was looked for in the
/// first `searched` bytes before, and was not there.
std::optional<RequestHead> readRequestHead(std::string_view received, size_t searched = 0);

}  // namespace vovo
