// A set of symbols with their media: the application's artwork, or that of one movie.
#pragma once

#include <atomic>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>

#include "platform/Files.h"
#include "platform/Samples.h"
#include "stage/Symbol.h"

namespace vovo {

/// The code and the artwork disagree: a mistake in the program, not in its input.
class ArtError : public std::logic_error {
    using logic_error::logic_error;
};

class Library {
public:
    /// Reads every XML file whose root is <symbols>. May run on any thread.
    static Result<std::shared_ptr<const Library>> read(FileSet files);

    const Symbol* find(std::string_view symbol) const;
    /// Null if there is no such file.
    const Bytes* file(std::string_view name) const;
    /// The lines of a text file that must be there.
    std::vector<std::string> lines(std::string_view name) const;
    /// The sizes in pixels that the symbols' texts are laid out at, before any shrinks.
    std::set<int> textSizes() const;
    /// Every drawing that the symbols place.
    std::vector<std::shared_ptr<const Svg>> drawings() const;

    /// Decodes the sounds that the symbols use, once; meant for a worker.
    Result<> decodeSounds() const;
    /// Null until the sounds are decoded.
    std::shared_ptr<const Samples> sound(std::string_view file) const;

private:
    friend class SymbolReader;

    FileSet files;
    std::deque<Symbol> symbols;
    std::map<std::string, Symbol*, std::less<>> named;

    mutable std::once_flag decoding;
    mutable std::atomic<bool> decoded = false;
    mutable Result<> decodingOutcome;
    mutable std::map<std::string, std::shared_ptr<const Samples>, std::less<>> sounds;
};

}  // namespace vovo
