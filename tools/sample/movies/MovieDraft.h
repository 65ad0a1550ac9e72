// The files of one movie, as they are gathered, and its signing.
#pragma once

#include <filesystem>
#include <map>
#include <mutex>

#include "platform/Files.h"
#include "sample/source/Folders.h"
#include "sound/Audio.h"

namespace vovo::sample {

// What the movies are made of: the files of sample/movies/ and, failing that, of art/. Any thread
// may ask. A failure throws std::runtime_error, which names the file.
class MovieSources {
public:
    MovieSources(const Folders& folders, const std::filesystem::path& secretKeyFile);

    std::filesystem::path find(const std::string& name) const;
    // The MP3 file of a recipe in sounds/, which is rendered once.
    Bytes sound(const std::string& name);

    const std::string secretKey;

private:
    Folders folders;
    std::mutex turn;
    std::map<std::string, Bytes> sounds;
};

class MovieDraft {
public:
    explicit MovieDraft(MovieSources& sources) : sources(sources) {}

    void add(const std::string& name, Bytes contents) { files[name] = std::move(contents); }
    void addSound(const std::string& name, const Audio& audio);
    // A file of symbols, with the drawings and sounds that it names outright and that are not here
    // yet.
    void addSymbols(const std::string& name);
    // Every drawing below a folder, for symbols that put their names together.
    void addDrawings(const std::string& folder);
    // The application's kit, its star counter, and the burst that goes with it.
    void addKitAndStars();

    // `table` is the content of movie.xml, and `symbols` that of the movie's own file of symbols.
    // Throws std::runtime_error if they make no sound movie.
    Bytes sign(std::string_view kind, std::string_view root, std::string_view table,
               std::string_view symbols);

private:
    MovieSources& sources;
    FileSet files;
};

}  // namespace vovo::sample
