// vovo-sound: makes a sound effect from its recipe.
#include <CLI/CLI.hpp>
#include <exception>
#include <filesystem>
#include <iostream>

#include "sound/AudioFile.h"
#include "sound/Recipe.h"

int main(int argc, char** argv) try {
    CLI::App app("Makes a sound effect from its recipe; see docs/artwork.md.", "vovo-sound");
    std::filesystem::path recipe;
    std::filesystem::path output;
    app.add_option("recipe", recipe, "The recipe")->required()->check(CLI::ExistingFile);
    app.add_option("output", output, "The .mp3 or .wav file to write")->required();
    // On bad arguments or a request for help this macro prints the message and returns from main.
    CLI11_PARSE(app, argc, argv);

    // The recipe is rendered completely before the output is opened, so a faulty recipe leaves an
    // existing output file as it was.
    vovo::writeAudio(vovo::renderRecipe(recipe), output);
} catch (const std::exception& error) {
    std::cerr << "vovo-sound: " << error.what() << '\n';
    return 1;
}
