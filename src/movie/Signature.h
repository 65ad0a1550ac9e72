// Ed25519 signatures on movie files. Keys are written as hexadecimal text.
#pragma once

#include <string>
#include <string_view>

#include "platform/Result.h"

namespace vovo {

struct KeyPair {
    std::string publicKey;
    std::string secretKey;
};

KeyPair makeKeyPair();
bool isPublicKey(std::string_view text);

/// The contents with their signature after them.
Result<Bytes> sign(Bytes contents, std::string_view secretKey);

/// The part of `file` that the owner of the key has signed.
Result<std::string_view> verify(std::string_view file, std::string_view publicKey);

}  // namespace vovo
