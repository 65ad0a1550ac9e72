/*
 * Gathers a movie's files in memory under the names they have inside the movie, then packs and
 * signs them. Files are looked up through MovieSources, which the drafts share and which keeps
 * rendered sounds; each draft has its own set of files. sign() comes last, because it adds the
 * movie's table and root to whatever was gathered before.
 */
#include "sample/movies/MovieDraft.h"

#include <fmt/format.h>

#include <QTemporaryDir>
#include <stdexcept>

#include "movie/MovieFile.h"
#include "sample/source/Element.h"
#include "sound/AudioFile.h"
#include "sound/Recipe.h"

namespace vovo::sample {
namespace {

Bytes mp3Of(const Audio& audio) {
    // The folder and the MP3 in it are deleted on return, after the bytes have been read.
    const QTemporaryDir folder;
    if (!folder.isValid()) throw std::runtime_error(folder.errorString().toStdString());
    const std::filesystem::path file = folder.filePath("sound.mp3").toStdString();
    writeAudio(audio, file);
    return sample::readFile(file);
}

std::string soundFile(const std::string& name) {
    return "sounds/" + name + ".mp3";
}

template <typename Visitor>
void visitAll(const Element& element, const Visitor& visit) {
    visit(element);
    for (const Element& child : element.children()) visitAll(child, visit);
}

}  // namespace

MovieSources::MovieSources(const Folders& folders, const std::filesystem::path& secretKeyFile)
    : secretKey(sample::readFile(secretKeyFile)), folders(folders) {}

std::filesystem::path MovieSources::find(const std::string& name) const {
    const auto own = folders.sample / "movies" / name;
    return exists(own) ? own : folders.art / name;
}

Bytes MovieSources::sound(const std::string& name) {
    // The lock is held while a recipe is rendered, so a second thread that wants the same sound
    // waits for it instead of rendering it again.
    const std::scoped_lock lock(turn);
    if (!sounds.contains(name)) sounds[name] = mp3Of(renderRecipe(find("sounds/" + name + ".xml")));
    return sounds[name];
}

void MovieDraft::addSound(const std::string& name, const Audio& audio) {
    add(soundFile(name), mp3Of(audio));
}

void MovieDraft::addSymbols(const std::string& name) {
    add(name, sample::readFile(sources.find(name)));
    visitAll(Element::rootOf(sources.find(name)), [this](const Element& element) {
        const std::string source = element.get("src", "");
        // A name with "$" in it is not a file's name yet; such drawings have to come in through
        // addDrawings().
        if (source.empty() || source.find('$') != std::string::npos) return;
        const bool isSound = element.name() == "sound";
        const std::string file = isSound ? soundFile(source) : source;
        // What is already in the draft stays, so a caller can add its own file under a name before
        // the symbols that use it.
        if (files.contains(file)) return;
        add(file, isSound ? sources.sound(source) : sample::readFile(sources.find(source)));
    });
}

void MovieDraft::addDrawings(const std::string& folder) {
    const auto place = sources.find(folder);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(place)) {
        if (entry.path().extension() != ".svg") continue;
        // Names start with the folder that was asked for, wherever it was found, and have forward
        // slashes on every platform.
        add((folder / entry.path().lexically_relative(place)).generic_string(),
            sample::readFile(entry.path()));
    }
}

void MovieDraft::addKitAndStars() {
    addDrawings("drawings/mascot");
    for (const char* name : {"kit.xml", "widgets/stars.xml", "burst.xml"}) addSymbols(name);
}

Bytes MovieDraft::sign(std::string_view kind, std::string_view root, std::string_view table,
                       std::string_view symbols) {
    add("movie.xml", fmt::format("<movie kind=\"{}\"{}>\n{}</movie>\n", kind,
                                 root.empty() ? "" : fmt::format(" root=\"{}\"", root), table));
    // Without symbols there is no root.xml, and a root must then be defined in a file added
    // earlier.
    if (!symbols.empty()) add("root.xml", fmt::format("<symbols>\n{}</symbols>\n", symbols));
    auto movie = MovieFile::pack(files, sources.secretKey);
    if (!movie) throw std::runtime_error(fmt::format("a {} movie: {}", kind, movie.reason()));
    return std::move(*movie);
}

}  // namespace vovo::sample
