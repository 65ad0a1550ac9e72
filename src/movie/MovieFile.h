// A `.movie` file: signed symbols and media, and the name of their kind. See docs/formats.md.
#pragma once

#include <memory>

#include "movie/TimingTable.h"
#include "platform/Xml.h"
#include "stage/Clip.h"

namespace vovo {

inline constexpr std::string_view movieExtension = ".movie";

enum class MovieKind {
    lesson,
    speakAlong,
    intro,
    phonics,
    word,
    characterLibrary,
    font,
    sessionLog,
};

std::string_view toString(MovieKind kind);

/// Opened and checked, with its pictures and sounds decoded. Copies share them.
struct MovieFile {
    MovieKind kind{};
    /// The root element of movie.xml.
    XmlElement manifest;
    std::shared_ptr<const Library> library;
    TimingTable timing{};
    /// A lesson movie with one track for each language.
    bool olderForm = false;

    /// Checks the signature before it reads anything else. May run on any thread.
    static Result<MovieFile> open(std::string_view file, std::string_view publicKey);
    /// The same for what a file holds. A movie that lacks what its kind needs is a failure.
    static Result<MovieFile> read(FileSet files);
    /// A signed file of `files`, if they make a sound movie.
    static Result<Bytes> pack(const FileSet& files, std::string_view secretKey);

    /// A new clip of its root symbol; an empty clip if it names none.
    std::unique_ptr<Clip> makeRoot(Stage& stage) const;
    /// A new clip of any symbol that it defines; null if it has none of that name.
    std::unique_ptr<Clip> make(Stage& stage, std::string_view symbol) const;
    /// The file of a font that it defines; null if it has none of that name.
    const Bytes* font(std::string_view name) const;
};

}  // namespace vovo
