// What a movie holds, behind its signature and its archive: any bytes, cut into the files of one
// movie. Its movie.xml comes first; each other file follows a line "@@@ NAME".
#include <tuple>

#include "movie/MovieFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr std::string_view mark = "\n@@@ ";
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    vovo::FileSet files;
    std::string name = "movie.xml";
    while (true) {
        const auto end = rest.find(mark);
        files[name] = rest.substr(0, end);
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + mark.size());
        const auto line = rest.find('\n');
        name = rest.substr(0, line);
        rest.remove_prefix(line == std::string_view::npos ? rest.size() : line + 1);
    }
    std::ignore = vovo::MovieFile::read(std::move(files));
    return 0;
}
