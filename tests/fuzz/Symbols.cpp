// Symbol files: any text, read as one file of a library.
#include <tuple>

#include "stage/Library.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vovo::FileSet files;
    files.emplace("fuzz.xml", vovo::Bytes(reinterpret_cast<const char*>(data), size));
    std::ignore = vovo::Library::read(std::move(files));
    return 0;
}
