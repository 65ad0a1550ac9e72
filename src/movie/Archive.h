// Zip archives, in memory.
#pragma once

#include "platform/Files.h"

namespace vovo {

/// The same files always give the same bytes.
Result<Bytes> zipFiles(const FileSet& files);

/// An archive that claims an absurd size is refused before anything is unpacked.
Result<FileSet> unzipFiles(std::string_view archive);

}  // namespace vovo
