// Answering a request with a file, or with the range of it that was asked for.
#pragma once

#include <httplib.h>

#include <filesystem>

namespace vovo {

/// Streams the file; answers 404 if it is no readable file.
void sendFile(const std::filesystem::path& path, const httplib::Request& request,
              httplib::Response& response);

}  // namespace vovo
