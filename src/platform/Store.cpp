/*
 * Holds a string map in memory and mirrors it to one JSON object on disk. Each change serialises
 * the whole map into a slot shared with the workers, and a flush writes whatever that slot holds
 * by the time it runs. Destruction flushes once more, for a change not yet picked up.
 */
#include "platform/Store.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <mutex>

#include "platform/Diagnostics.h"
#include "platform/Files.h"

namespace vovo {

/// Whoever flushes writes the newest contents, so writes cannot overtake each other.
struct Store::File {
    std::filesystem::path path;
    std::mutex writing;
    // Held just for the swap, so set() does not wait for a write under way.
    std::mutex changing;
    std::optional<Bytes> unwritten;

    void change(Bytes contents) {
        const std::scoped_lock lock(changing);
        unwritten = std::move(contents);
    }

    std::optional<Bytes> take() {
        const std::scoped_lock lock(changing);
        return std::exchange(unwritten, std::nullopt);
    }

    bool flush() {
        // Locked before take(): otherwise a flush holding older contents could write after one
        // holding newer contents.
        const std::scoped_lock lock(writing);
        const auto contents = take();
        if (!contents) return true;
        const auto written = writeFile(path, *contents, FileAccess::ownerOnly);
        if (!written) diagnose("{}: {}", path.string(), written.reason());
        return bool(written);
    }
};

Store::Store(const std::filesystem::path& folder, const std::string& name, Workers& workers)
    : workers(workers), file(std::make_shared<File>()) {
    file->path = folder / (name + ".json");
    const auto contents = readFile(file->path);
    if (!contents) return;
    const auto document = QJsonDocument::fromJson(QByteArray::fromStdString(*contents));
    if (!document.isObject()) diagnose("{}: the store is damaged", file->path.string());
    const QJsonObject object = document.object();
    for (const QString& key : object.keys()) {
        // A value that is not a string, such as 5, loads as an empty string.
        values[key.toStdString()] = object[key].toString().toStdString();
    }
}

Store::~Store() {
    file->flush();
}

std::optional<std::string> Store::get(const std::string& key) const {
    const auto found = values.find(key);
    if (found == values.end()) return std::nullopt;
    return found->second;
}

void Store::set(const std::string& key, const std::string& value) {
    values[key] = value;
    save();
}

void Store::remove(const std::string& key) {
    if (values.erase(key) > 0) save();
}

void Store::save() {
    QJsonObject object;
    for (const auto& [key, value] : values) {
        object[QString::fromStdString(key)] = QString::fromStdString(value);
    }
    file->change(QJsonDocument(object).toJson().toStdString());
    // The job shares the file, so it can outlive the store; contents it has not taken stay for the
    // next flush.
    saving = workers.run([file = file] { return file->flush(); }, [](bool) {});
}

}  // namespace vovo
