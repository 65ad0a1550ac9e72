// Fetches one remote file whole and writes it to a local file.
#pragma once

#include "stage/Loader.h"

namespace vovo {

/// The run of letters, digits, "-", "+", "." and "_" that ends the address; it may be empty.
std::string fileNameOf(std::string_view address);

/// One serves one file. A reply with an error status is a failure and writes nothing; the file
/// appears under its name only once it is whole.
class FileDownloader {
public:
    explicit FileDownloader(Loader& load) : load(load) {}
    FileDownloader(const FileDownloader&) = delete;

    /// `remoteBase` goes before every remote address; the file is written into `localFolder`.
    void Init(std::string remoteBase, std::string localFolder);
    /// The local name is the address's `fileNameOf`.
    void setFile(std::string remoteAddress);
    void downdLoadStart();

    std::string remotePath;
    std::string remoteFile;
    std::string targetDir;
    std::string targetFile;

    Signal<LoadProgress> progress;
    /// The file has been written whole.
    Signal<> onComplete;
    /// The request or the write went wrong; nothing was stored.
    Signal<> failed;

private:
    void write(Bytes contents);

    Loader& load;
    Handle fetching;
    Handle writing;
};

}  // namespace vovo
