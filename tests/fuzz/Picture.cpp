// Pictures, as they arrive or lie in a movie: any bytes, as a PNG or JPEG file.
#include <tuple>

#include "platform/Picture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::ignore = vovo::Picture::decode({reinterpret_cast<const char*>(data), size});
    return 0;
}
