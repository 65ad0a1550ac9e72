/*
 * Gathers all picture names in one map, where a later entry overwrites an earlier one of the same
 * name. The order of the calls in the constructor is therefore the precedence, lowest first. The
 * aliases must come last, because they are resolved against everything entered before them.
 */
#include "sample/source/PictureIndex.h"

#include <QJsonDocument>
#include <QJsonObject>

#include "sample/source/Element.h"
#include "sample/source/Phrase.h"

namespace vovo::sample {
namespace fs = std::filesystem;

PictureIndex::PictureIndex(const Folders& folders) {
    addInstalledSet(folders.pictureSet);
    addDrawings(folders.art / "drawings");
    addDrawings(folders.sample / "drawings");
    addAliases(folders.sample / "pictures.xml");
}

std::optional<fs::path> PictureIndex::find(const std::string& name) const {
    const auto found = files.find(name);
    // The names of the installed set are entered without a look at the disk, so a missing file
    // shows only here.
    if (found == files.end() || !fs::exists(found->second)) return std::nullopt;
    return found->second;
}

void PictureIndex::addInstalledSet(const fs::path& folder) {
    const auto json = QByteArray::fromStdString(readFile(folder / "../../config/index.json"));
    const QJsonObject index = QJsonDocument::fromJson(json).object();
    for (auto entry = index.begin(); entry != index.end(); ++entry) {
        const QString code = entry->toObject().value("unicode").toString();
        files[entry.key().toStdString()] = folder / (code.toStdString() + ".svg");
    }
}

void PictureIndex::addDrawings(const fs::path& folder) {
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const fs::path& file = entry.path();
        if (file.extension() != ".svg") continue;
        // "animals/cat.svg" below the folder gets the name "animals/cat", with "/" on every
        // platform.
        files[file.lexically_relative(folder).replace_extension().generic_string()] = file;
    }
}

void PictureIndex::addAliases(const fs::path& file) {
    // An alias may hide a name that a later alias still means as it was.
    const PictureIndex before = *this;
    for (const Element& alias : Element::rootOf(file).children("picture")) {
        // If one alias makes "cat" mean the dog and the next makes "pet" mean "cat", "pet" still
        // gets the cat. For the same reason an alias cannot build on a name that this file
        // introduces.
        const auto picture = before.find(alias["is"]);
        if (!picture) alias.fail("there is no picture \"" + alias["is"] + "\"");
        for (const std::string& name : split(alias["of"])) files[name] = *picture;
    }
}

}  // namespace vovo::sample
