/*
 * Chains a fetch and a write: downdLoadStart asks for the remote file, the reply goes on to write,
 * and either step can end in failed. Init must come before setFile, which builds the local path at
 * once from targetDir, joining folder and name without a separator.
 */
#include "Upload/FileDownloader.h"

#include <algorithm>

namespace vovo {
namespace {

bool isNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '+' || c == '.' || c == '_';
}

}  // namespace

std::string fileNameOf(std::string_view address) {
    // The reverse search stops at the last character outside the set, and base() points just
    // behind it: "a/song.mp3?x=1" gives "1".
    const auto start = std::find_if_not(address.rbegin(), address.rend(), isNameCharacter);
    return std::string(start.base(), address.end());
}

void FileDownloader::Init(std::string remoteBase, std::string localFolder) {
    remotePath = std::move(remoteBase);
    targetDir = std::move(localFolder);
}

void FileDownloader::setFile(std::string remoteAddress) {
    remoteFile = std::move(remoteAddress);
    targetFile = targetDir + fileNameOf(remoteFile);
}

void FileDownloader::downdLoadStart() {
    fetching = load.bytes(
        remotePath + remoteFile,
        [this](Result<Bytes> contents) { contents ? write(std::move(*contents)) : failed(); },
        [this](LoadProgress report) { progress(report); });
}

void FileDownloader::write(Bytes contents) {
    writing = load.write(
        targetFile, std::move(contents),
        [this](const Result<std::monostate>& written) { written ? onComplete() : failed(); });
}

}  // namespace vovo
