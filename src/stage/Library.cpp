/*
 * Builds a library from a set of files and answers lookups of its symbols, files and sounds.
 * Reading keeps the files, has SymbolReader fill in the rest and hands the library out as const.
 * Samples come in a later step of their own, which changes only mutable members.
 */
#include "stage/Library.h"

#include <cmath>

#include "platform/Text.h"
#include "stage/SymbolReader.h"

namespace vovo {

Result<std::shared_ptr<const Library>> Library::read(FileSet files) {
    const auto library = std::make_shared<Library>();
    library->files = std::move(files);
    if (const auto read = SymbolReader(*library).readAll(); !read) return read.failure();
    return std::shared_ptr<const Library>(library);
}

const Symbol* Library::find(std::string_view symbol) const {
    const auto found = named.find(symbol);
    return found == named.end() ? nullptr : found->second;
}

// The pointer leads into the library's own files, so it must not outlive the library.
const Bytes* Library::file(std::string_view name) const {
    const auto found = files.find(name);
    return found == files.end() ? nullptr : &found->second;
}

namespace {

/// The looks of that kind that the symbols place, each as often as it is placed.
template <typename Look>
std::vector<const Look*> placed(const std::deque<Symbol>& symbols) {
    std::vector<const Look*> looks;
    for (const Symbol& symbol : symbols) {
        for (const Placement& placement : symbol.placements) {
            if (const auto* look = std::get_if<Look>(&placement.look)) looks.push_back(look);
        }
    }
    return looks;
}

}  // namespace

std::set<int> Library::textSizes() const {
    std::set<int> sizes;
    for (const TextLook* text : placed<TextLook>(symbols)) {
        // Equal sizes merge after rounding: 23.6 and 24 give one entry.
        sizes.insert(static_cast<int>(std::round(text->size)));
    }
    return sizes;
}

std::vector<std::shared_ptr<const Svg>> Library::drawings() const {
    std::set<std::shared_ptr<const Svg>> all;
    // Drawings are told apart by pointer, so one that is placed many times appears once.
    for (const DrawingLook* drawing : placed<DrawingLook>(symbols)) all.insert(drawing->svg);
    return {all.begin(), all.end()};
}

std::vector<std::string> Library::lines(std::string_view name) const {
    const Bytes* text = file(name);
    if (!text) throw ArtError("the artwork has no file " + std::string(name));
    return split(trimmed(*text), "\n");
}

Result<> Library::decodeSounds() const {
    // A second caller waits for the first to finish, and each later call returns that same
    // outcome.
    std::call_once(decoding, [this] {
        for (auto& [name, samples] : sounds) {
            auto result = decodeSound(*file(name));
            if (!result) {
                // The first failure ends the work: this sound and those after it stay null.
                decodingOutcome = Failure{name + ": " + result.reason()};
                break;
            }
            samples = std::make_shared<Samples>(std::move(*result));
        }
        // Set last, and after a failure too. A thread that reads true therefore sees the samples
        // as they were left, and the map no longer changes.
        decoded = true;
    });
    return decodingOutcome;
}

std::shared_ptr<const Samples> Library::sound(std::string_view file) const {
    // Once decoded, `file` must be a name that `sounds` holds.
    return decoded ? sounds.find(file)->second : nullptr;
}

}  // namespace vovo
