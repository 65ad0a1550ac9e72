/*
 * Turns addresses into paths and reads or writes files whole, reporting trouble as a Result that
 * carries a reason. Paths stay std::filesystem values until nameOf hands them to Qt as UTF-16 with
 * forward slashes. readFolder goes through readFile, so the same checks and size limit apply to
 * each file it gathers.
 */
#include "platform/Files.h"

#include <QDirIterator>
#include <QSaveFile>
#include <algorithm>

#include "platform/Text.h"

namespace vovo {
namespace {

QString nameOf(const std::filesystem::path& path) {
    return QString::fromStdU16String(path.generic_u16string());
}

// Going through char8_t makes the path take the bytes as UTF-8, whatever the platform's narrow
// encoding.
std::filesystem::path pathOf(std::string_view utf8) {
    return std::u8string(utf8.begin(), utf8.end());
}

}  // namespace

std::filesystem::path Folders::resolve(std::string_view address) const {
    constexpr std::string_view scheme = "file://";
    // Tested before the plain scheme, which shared addresses also begin with. relative_path drops
    // any further leading slash, since joining an absolute path would replace the documents
    // folder.
    if (address.starts_with(sharedStorage)) {
        return documents / pathOf(address.substr(sharedStorage.size())).relative_path();
    }
    if (address.starts_with(scheme)) address.remove_prefix(scheme.size());
    return application / pathOf(address);
}

bool leavesItsFolder(std::string_view address) {
    // Only a whole step counts: "a\..\b" is caught, while "a..b" passes.
    return address.find('\0') != std::string_view::npos ||
           std::ranges::count(split(replaced(address, "\\", "/"), "/"), "..") > 0;
}

Result<Bytes> readFile(const std::filesystem::path& path) {
    QFile file(nameOf(path));
    if (!QFileInfo(file).isFile()) return Failure{"no such file"};
    if (!file.open(QIODevice::ReadOnly)) return Failure{file.errorString().toStdString()};
    const qint64 size = file.size();
    // A negative size turns into a huge unsigned one and is refused here too.
    if (static_cast<std::size_t>(size) > largestFile) return Failure{"the file is too large"};
    Bytes contents(size, '\0');
    if (file.read(contents.data(), size) != size) return Failure{"the file cannot be read whole"};
    return contents;
}

Result<> writeFile(const std::filesystem::path& path, std::string_view contents,
                   FileAccess access) {
    QSaveFile file(nameOf(path));
    if (!QFileInfo(file.fileName()).dir().mkpath(".")) return Failure{"its folder cannot be made"};
    const auto size = static_cast<qint64>(contents.size());
    // Permissions are narrowed before the contents are written, and without commit nothing
    // replaces the old file.
    const bool written = file.open(QIODevice::WriteOnly) &&
                         (access == FileAccess::usual ||
                          file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) &&
                         file.write(contents.data(), size) == size && file.commit();
    if (!written) return Failure{file.errorString().toStdString()};
    return {};
}

Result<FileSet> readFolder(const std::filesystem::path& folder) {
    const QDir root(nameOf(folder));
    if (!root.exists()) return Failure{"no such folder"};
    FileSet files;
    for (QDirIterator walk(root.absolutePath(), QDir::Files, QDirIterator::Subdirectories);
         walk.hasNext();) {
        const QString file = walk.next();
        const std::string name = root.relativeFilePath(file).toStdString();
        auto contents = readFile(file.toStdU16String());
        if (!contents) return Failure{name + ": " + contents.reason()};
        files.emplace(name, std::move(*contents));
    }
    return files;
}

}  // namespace vovo
