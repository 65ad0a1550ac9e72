#include "movie/Archive.h"

#include <zip.h>

#include <memory>
#include <tuple>
#include <vector>

namespace vovo {
namespace {

constexpr zip_int64_t mostFiles = 4096;
constexpr time_t fixedDate = 1'600'000'000;

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Zip = std::unique_ptr<zip_t, decltype(&zip_discard)>;

Source sourceOf(std::string_view bytes) {
    return {zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free};
}

/// The archive shares the source with its owner.
Zip open(const Source& source, int flags) {
    Zip zip(zip_open_from_source(source.get(), flags, nullptr), zip_discard);
    if (zip) zip_source_keep(source.get());
    return zip;
}

bool isText(std::string_view name) {
    return name.ends_with(".xml") || name.ends_with(".svg");
}

}  // namespace

Result<Bytes> zipFiles(const FileSet& files) {
    const Source output = sourceOf({});
    Zip zip = open(output, ZIP_TRUNCATE);
    for (const auto& [name, contents] : files) {
        const Source source = sourceOf(contents);
        const zip_int64_t index = zip_file_add(zip.get(), name.c_str(), source.get(), 0);
        if (index < 0) return Failure{name + ": " + zip_strerror(zip.get())};
        zip_source_keep(source.get());
        // Media are compressed already, and a font opens faster as it is.
        zip_set_file_compression(zip.get(), index, isText(name) ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0);
        zip_file_set_mtime(zip.get(), index, fixedDate, 0);
    }
    if (zip_close(zip.get()) < 0) return Failure{zip_strerror(zip.get())};
    std::ignore = zip.release();

    zip_stat_t status;
    if (zip_source_stat(output.get(), &status) < 0 || zip_source_open(output.get()) < 0) {
        return Failure{"there is nothing to pack"};
    }
    Bytes archive(status.size, '\0');
    zip_source_read(output.get(), archive.data(), archive.size());
    zip_source_close(output.get());
    return archive;
}

Result<FileSet> unzipFiles(std::string_view archive) {
    const Source input = sourceOf(archive);
    const Zip zip = open(input, ZIP_RDONLY);
    if (!zip) return Failure{"the archive is broken"};
    const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
    if (count > mostFiles) return Failure{"the archive has too many files"};

    std::vector<zip_stat_t> entries(count);
    std::size_t room = largestFile;
    for (zip_int64_t i = 0; i < count; ++i) {
        if (zip_stat_index(zip.get(), i, 0, &entries[i]) < 0)
            return Failure{"the archive is broken"};
        if (entries[i].size > room) return Failure{"the archive unpacks to too much"};
        room -= entries[i].size;
    }

    FileSet files;
    for (const zip_stat_t& entry : entries) {
        const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(
            zip_fopen_index(zip.get(), entry.index, 0), zip_fclose);
        Bytes contents(entry.size, '\0');
        // Reading past the end is what makes libzip check the checksum.
        char beyond = 0;
        if (!file ||
            zip_fread(file.get(), contents.data(), contents.size()) != zip_int64_t(entry.size) ||
            zip_fread(file.get(), &beyond, 1) != 0) {
            return Failure{std::string(entry.name) + " is damaged in the archive"};
        }
        files[entry.name] = std::move(contents);
    }
    return files;
}

}  // namespace vovo
