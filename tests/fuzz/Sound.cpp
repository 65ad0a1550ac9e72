// Sound files, as they arrive or lie in a movie: any bytes, as an MP3, WAV or FLAC file.
#include <tuple>

#include "platform/Samples.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::ignore = vovo::decodeSound({reinterpret_cast<const char*>(data), size});
    return 0;
}
