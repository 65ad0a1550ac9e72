// How a text is pronounced: by the dictionary where it has the word, else by eSpeak NG's rules.
#pragma once

#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "sound/Speech.h"

namespace vovo {

/// The ways of saying one word, each as phones between spaces.
using Pronunciations = std::vector<std::string>;

class Lexicon {
public:
    /// Throws std::runtime_error if the dictionary cannot be read.
    explicit Lexicon(const std::filesystem::path& dictionary);

    /// The words of a UTF-8 text, without whatever cannot be said. Any thread may call it.
    std::vector<Pronunciations> pronounce(const std::string& text, Tongue tongue) const;

private:
    std::unordered_map<std::string, Pronunciations> english;
};

}  // namespace vovo
