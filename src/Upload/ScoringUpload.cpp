/*
 * Prepares the sentence and the WAV bytes, and leaves the multipart framing to the helper.
 */
#include "Upload/ScoringUpload.h"

#include "platform/Text.h"

namespace vovo {

std::string withoutScoringMarks(std::string_view text) {
    std::string sentence(text);
    // Marks are removed as whole strings, because several of them take more than one byte in
    // UTF-8.
    for (const std::string& mark : characters("‘’“”'\"!?-:,$%;][+=()&^#@{}><。￦")) {
        sentence = replaced(sentence, mark, "");
    }
    return sentence;
}

Request::Body scoringPostData(GorvexUploadPostHelper& helper, const Samples& recording,
                              const ScoringFields& fields) {
    Bytes file = encodeWav(recording);
    // Bytes 4 to 7 hold the RIFF length, lowest byte first: a file of 300 bytes gets 2C 01 00 00.
    for (int i = 0; i < 4; ++i) file[4 + i] = static_cast<char>(file.size() >> (8 * i));
    return helper.getPostData("Sample.wav", file,
                              {{"SENTENCE", fields.SENTENCE},
                               {"SEX", "0"},
                               {"AUDIOSAMPLE", "11025"},
                               {"AUDIOTYPE", "WAV"},
                               {"LANGUAGE", std::string(fields.LANGUAGE)},
                               {"RESULTTYPE", "XML"},
                               {"CID", fields.CID}});
}

}  // namespace vovo
