/*
 * Signs contents by appending a trailer, and verifies a file by checking that trailer and
 * returning what stands before it. The trailer is the marker followed by the raw signature, which
 * covers the contents but not the marker. Keys come in as hexadecimal text and are turned into
 * bytes of an exact size before use.
 */
#include "movie/Signature.h"

#include <sodium.h>

#include <array>
#include <cstdlib>
#include <optional>

#include "platform/Text.h"

namespace vovo {
namespace {

constexpr std::string_view marker = "VOVOSIG1";
// 8 bytes of marker and 64 of signature make 72, so a shorter file cannot be a signed one.
constexpr std::size_t trailerSize = marker.size() + crypto_sign_BYTES;

template <std::size_t size>
using Key = std::array<unsigned char, size>;

void startSodium() {
    // sodium_init may be called again: it returns 1 if it has already run, and only a negative
    // result is a failure.
    if (sodium_init() < 0) std::abort();
}

template <std::size_t size>
std::optional<Key<size>> fromHex(std::string_view text) {
    const std::string hex = trimmed(text);
    Key<size> key{};
    // The length is checked as well, because sodium_hex2bin accepts a shorter text and would leave
    // the rest of the key zero.
    if (hex.size() != 2 * size ||
        sodium_hex2bin(key.data(), size, hex.data(), hex.size(), nullptr, nullptr, nullptr) != 0) {
        return std::nullopt;
    }
    return key;
}

template <std::size_t size>
std::string toHex(const Key<size>& key) {
    // One more than the digits, for the zero that sodium_bin2hex writes at the end.
    std::array<char, 2 * size + 1> hex{};
    return sodium_bin2hex(hex.data(), hex.size(), key.data(), size);
}

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

}  // namespace

KeyPair makeKeyPair() {
    startSodium();
    Key<crypto_sign_PUBLICKEYBYTES> publicKey{};
    Key<crypto_sign_SECRETKEYBYTES> secretKey{};
    crypto_sign_keypair(publicKey.data(), secretKey.data());
    return {toHex(publicKey), toHex(secretKey)};
}

bool isPublicKey(std::string_view text) {
    return fromHex<crypto_sign_PUBLICKEYBYTES>(text).has_value();
}

Result<Bytes> sign(Bytes contents, std::string_view secretKey) {
    startSodium();
    const auto key = fromHex<crypto_sign_SECRETKEYBYTES>(secretKey);
    if (!key) return Failure{"not a secret key"};
    Key<crypto_sign_BYTES> signature{};
    crypto_sign_detached(signature.data(), nullptr, bytesOf(contents), contents.size(),
                         key->data());
    contents.append(marker).append(signature.begin(), signature.end());
    return contents;
}

Result<std::string_view> verify(std::string_view file, std::string_view publicKey) {
    startSodium();
    const auto key = fromHex<crypto_sign_PUBLICKEYBYTES>(publicKey);
    if (!key) return Failure{"the movie key is not a public key"};
    if (file.size() < trailerSize) return Failure{"the movie is not signed"};
    // In a file of 100 bytes the contents are the first 28, the marker starts at 28 and the
    // signature at 36. The result is a view into `file`, whose bytes must outlive it.
    const std::string_view contents = file.substr(0, file.size() - trailerSize);
    if (!file.substr(contents.size()).starts_with(marker))
        return Failure{"the movie is not signed"};
    if (crypto_sign_verify_detached(bytesOf(file.substr(file.size() - crypto_sign_BYTES)),
                                    bytesOf(contents), contents.size(), key->data()) != 0) {
        return Failure{"the movie's signature is wrong"};
    }
    return contents;
}

}  // namespace vovo
