// Week data files: any bytes, in both decoding modes, and every family that they name.
#include <tuple>

#include "core/WeekData.h"
#include "platform/Text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (const auto mode : {vovo::TextDecoding::unicode, vovo::TextDecoding::systemCodePage}) {
        const auto file = vovo::parseXml(vovo::decodeText(bytes, mode));
        if (!file) continue;
        for (const vovo::XmlElement& family : file->children) {
            std::ignore = vovo::readItems(*file, family.name);
            std::ignore = vovo::readItems(*file, family.name, 1, vovo::Language::chi);
        }
    }
    return 0;
}
