// Chinese text with pinyin: any text, as a caption line, a word and a conversation line.
#include <tuple>

#include "core/Syllables.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::ignore = vovo::lineSyllables(vovo::chineseEntries(text));
    std::ignore = vovo::wordSyllables(text);
    std::ignore = vovo::conversationSyllables(text);
    std::ignore = vovo::hanziOnly(text);
    return 0;
}
