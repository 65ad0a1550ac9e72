// The server's replies: any text, as a login reply and as a score in each scored language.
#include <tuple>

#include "core/login/LoginReply.h"
#include "steps/speaking/SpeechScoring.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::ignore = vovo::LoginReply::read(text);
    if (const auto reply = vovo::parseXml(text)) {
        for (const auto language : {vovo::Language::eng, vovo::Language::kor, vovo::Language::chi})
            std::ignore = vovo::scoreIn(*reply, language);
    }
    return 0;
}
