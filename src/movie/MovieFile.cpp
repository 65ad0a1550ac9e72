/*
 * Turns the bytes of a movie into a checked MovieFile, and files into signed bytes. Opening
 * verifies the signature first, unzips only the part that it covers and passes the files to read,
 * which parses the manifest, builds the library, decodes the sounds and ends with the contract
 * check. Packing runs the same read before it zips and signs. Each step returns its failure at
 * once, so later steps can rely on the earlier ones.
 */
#include "movie/MovieFile.h"

#include <algorithm>
#include <array>

#include "movie/Archive.h"
#include "movie/MovieContract.h"
#include "movie/Signature.h"

namespace vovo {
namespace {

// In the order of MovieKind: read casts a position in this list to the enum, and toString indexes
// the list with it.
constexpr std::array<std::string_view, 8> kindNames{
    "lesson", "speakAlong", "intro", "phonics", "word", "characterLibrary", "font", "sessionLog"};

}  // namespace

std::string_view toString(MovieKind kind) {
    return kindNames.at(static_cast<std::size_t>(kind));
}

Result<MovieFile> MovieFile::open(std::string_view file, std::string_view publicKey) {
    const auto archive = verify(file, publicKey);
    if (!archive) return archive.failure();
    auto files = unzipFiles(*archive);
    if (!files) return files.failure();
    return read(std::move(*files));
}

Result<MovieFile> MovieFile::read(FileSet files) {
    if (!files.contains("movie.xml")) return Failure{"movie.xml is missing"};
    auto manifest = parseXml(files.at("movie.xml"));
    if (!manifest) return Failure{"movie.xml: " + manifest.reason()};
    const auto* const kind = std::ranges::find(kindNames, manifest->attribute("kind").value_or(""));
    if (kind == kindNames.end()) return Failure{"movie.xml names no known kind of movie"};

    // This gives `files` away, so movie.xml has to be parsed before it.
    const auto library = Library::read(std::move(files));
    if (!library) return library.failure();
    if (const auto root = manifest->attribute("root"); root && !(*library)->find(*root)) {
        return Failure{"the root symbol \"" + *root + "\" is missing"};
    }
    if (const auto decoded = (*library)->decodeSounds(); !decoded) return decoded.failure();
    return checkContract(
        {static_cast<MovieKind>(kind - kindNames.begin()), std::move(*manifest), *library});
}

Result<Bytes> MovieFile::pack(const FileSet& files, std::string_view secretKey) {
    // The trial read works on a copy, which leaves `files` whole for zipping.
    if (const auto movie = read(files); !movie) return movie.failure();
    auto archive = zipFiles(files);
    if (!archive) return archive;
    return sign(std::move(*archive), secretKey);
}

std::unique_ptr<Clip> MovieFile::makeRoot(Stage& stage) const {
    const auto root = manifest.attribute("root");
    // A movie that came through read has its root symbol in the library, so make finds it here.
    return root ? make(stage, *root) : std::make_unique<Clip>(stage);
}

std::unique_ptr<Clip> MovieFile::make(Stage& stage, std::string_view symbol) const {
    return library->find(symbol) ? std::make_unique<Clip>(stage, library, symbol) : nullptr;
}

const Bytes* MovieFile::font(std::string_view name) const {
    for (const XmlElement* font : manifest.all("font")) {
        if (font->attribute("name") == name) {
            return library->file(font->attribute("src").value_or(""));
        }
    }
    return nullptr;
}

}  // namespace vovo
