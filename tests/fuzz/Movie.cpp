// Movie files behind a good signature: any bytes, signed with a key made for the run.
#include <tuple>

#include "movie/MovieFile.h"
#include "movie/Signature.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const vovo::KeyPair key = vovo::makeKeyPair();
    const auto signedFile =
        vovo::sign(vovo::Bytes(reinterpret_cast<const char*>(data), size), key.secretKey);
    if (signedFile) std::ignore = vovo::MovieFile::open(*signedFile, key.publicKey);
    return 0;
}
