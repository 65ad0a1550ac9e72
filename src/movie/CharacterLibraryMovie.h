// The ten characters who act the conversations.
#pragma once

#include <array>

#include "movie/MovieFile.h"

namespace vovo {

class CharacterLibraryMovie {
public:
    /// The side view looks to the right.
    enum class View { front, side, back };

    static constexpr std::array<std::string_view, 10> names{"boy_1",   "boy_2",  "girl_1", "girl_2",
                                                            "gf_1",    "gm_1",   "man_1",  "man_2",
                                                            "woman_1", "woman_2"};
    static constexpr int stillFrame = 1;
    static constexpr int speakingFrame = 2;
    /// Around the tallest of them. Each stands on its origin.
    static constexpr Rect box{-170, -640, 340, 640};

    /// Those of all thirty views.
    static std::vector<std::string> symbolNames();

    /// `file` is of kind `characterLibrary`.
    explicit CharacterLibraryMovie(MovieFile file) : file(std::move(file)) {}

    /// A new clip, stopped on `stillFrame`. A name that is not among the ten gives the first.
    std::unique_ptr<Clip> make(Stage& stage, std::string_view name, View view) const;

private:
    MovieFile file;
};

}  // namespace vovo
