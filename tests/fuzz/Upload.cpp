// What the scoring server is sent: any bytes, as the sentence to say in each tongue, and after a
// NUL as the recording of it.
#include <tuple>

#include "server/speech/Lexicon.h"
#include "server/speech/Utterance.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const vovo::Lexicon lexicon(VOVO_SPEECH_MODEL_DIR "/cmudict-en-us.dict");
    const std::string_view upload(reinterpret_cast<const char*>(data), size);
    const auto end = std::min(upload.find('\0'), upload.size());
    const std::string sentence(upload.substr(0, end));
    for (const auto tongue :
         {vovo::Tongue::english, vovo::Tongue::korean, vovo::Tongue::mandarin}) {
        std::ignore = lexicon.pronounce(sentence, tongue);
    }
    if (const auto recording = vovo::readWave(upload.substr(std::min(end + 1, upload.size())))) {
        std::ignore = vovo::findUtterance(*recording);
    }
    return 0;
}
