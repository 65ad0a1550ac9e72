// vovo-pack: makes key pairs, packs and signs movie files, and verifies them.
#include <CLI/CLI.hpp>

#include "movie/MovieFile.h"
#include "movie/Signature.h"
#include "platform/Diagnostics.h"
#include "platform/Runtime.h"

namespace vovo {
namespace {

// Names the file in front of the reason. It works for a result of any type, so each caller can
// pass a failed step on as its own.
template <typename T>
Failure about(const std::string& file, const Result<T>& failed) {
    return {file + ": " + failed.reason()};
}

// With `keep`, a complete pair counts as success and stays untouched. A secret key without its
// public file is a failure even then, because the public half is not made anew from it.
Result<> keygen(const std::string& name, bool keep) {
    const std::string secretFile = name + ".key";
    const std::string publicFile = name + ".pub";
    if (std::filesystem::exists(secretFile)) {
        if (keep && std::filesystem::exists(publicFile)) return {};
        return Failure{secretFile + ": it exists, and a secret key is never overwritten"};
    }
    const KeyPair pair = makeKeyPair();
    // The secret file comes first, so a failure here leaves no new public key without its partner.
    const auto secret = writeFile(secretFile, pair.secretKey + '\n', FileAccess::ownerOnly);
    if (!secret) return about(secretFile, secret);
    const auto shared = writeFile(publicFile, pair.publicKey + '\n');
    return shared ? shared : about(publicFile, shared);
}

// Nothing is written until the key, the folder and the packing have all succeeded, so a failure in
// any of them leaves an older movie file as it was. A failed packing is reported under the
// folder's name, not the movie's.
Result<> pack(const std::string& folder, const std::string& file, const std::string& keyFile) {
    const auto key = readFile(keyFile);
    if (!key) return about(keyFile, key);
    const auto files = readFolder(folder);
    if (!files) return about(folder, files);
    const auto movie = MovieFile::pack(*files, *key);
    if (!movie) return about(folder, movie);
    const auto written = writeFile(file, *movie);
    return written ? written : about(file, written);
}

Result<> check(const std::string& file, const std::string& keyFile) {
    const auto key = readFile(keyFile);
    if (!key) return about(keyFile, key);
    const auto contents = readFile(file);
    if (!contents) return about(file, contents);
    // The contents are opened with the public key, and the line printed below rests on this one
    // result.
    const auto movie = MovieFile::open(*contents, *key);
    if (!movie) return about(file, movie);
    fmt::print("{}: a sound {} movie, signed with that key\n", file, toString(movie->kind));
    return {};
}

}  // namespace
}  // namespace vovo

int main(int argc, char** argv) try {
    std::string name;
    std::string folder;
    std::string file;
    std::string key;
    bool keep = false;

    CLI::App app("Makes and checks signed movie files.");
    // Exactly one subcommand has to be given. The choice below relies on it: what is neither
    // `keygen` nor `pack` must be `verify`.
    app.require_subcommand(1);
    auto* keygen = app.add_subcommand("keygen", "Make the key pair NAME.pub and NAME.key");
    keygen->add_option("NAME", name)->required();
    keygen->add_flag("--keep", keep, "Succeed if that pair exists");
    auto* pack = app.add_subcommand("pack", "Pack and sign a folder");
    pack->add_option("FOLDER", folder)->required();
    pack->add_option("FILE", file)->required();
    // `pack` and `verify` share the variables `file` and `key`, which works because only one of
    // them is parsed in a run.
    pack->add_option("--key", key, "The secret key's file")->required();
    auto* verify = app.add_subcommand("verify", "Check a movie's signature and contents");
    verify->add_option("FILE", file)->required();
    verify->add_option("--key", key, "The public key's file")->required();
    CLI11_PARSE(app, argc, argv);

    const vovo::Runtime runtime(vovo::Runtime::Display::none);
    // A subcommand converts to true if it was on the command line.
    const vovo::Result<> outcome = *keygen ? vovo::keygen(name, keep)
                                   : *pack ? vovo::pack(folder, file, key)
                                           : vovo::check(file, key);
    if (!outcome) vovo::diagnose("vovo-pack: {}", outcome.reason());
    // The exit status lets a script or a build step stop on a failure.
    return outcome ? 0 : 1;
} catch (const std::exception& mistake) {
    // A mistake of the program, such as artwork that lacks a part, still ends with one line.
    std::fprintf(stderr, "vovo-pack: %s\n", mistake.what());
    return 1;
}
