/*
 * Joins a character name and a view suffix into a symbol name, in one way for both the full list
 * and the making of a clip.
 */
#include "movie/CharacterLibraryMovie.h"

#include <algorithm>

namespace vovo {
namespace {

// In the order of `View`, whose value is the index: `back` is 2, so "boy_1" becomes "boy_1_back".
constexpr std::array viewSuffixes{"", "_side", "_back"};

}  // namespace

std::vector<std::string> CharacterLibraryMovie::symbolNames() {
    std::vector<std::string> symbols;
    for (const std::string_view name : names) {
        for (const char* suffix : viewSuffixes) symbols.push_back(std::string(name) + suffix);
    }
    return symbols;
}

std::unique_ptr<Clip> CharacterLibraryMovie::make(Stage& stage, std::string_view name,
                                                  View view) const {
    if (std::ranges::count(names, name) == 0) name = names.front();
    auto clip =
        file.make(stage, std::string(name) + viewSuffixes.at(static_cast<std::size_t>(view)));
    clip->gotoAndStop(stillFrame);
    return clip;
}

}  // namespace vovo
