/*
 * Answers a request with a whole file or one byte range of it, read piece by piece while the reply
 * goes out. requestedSpan() turns the Range header into a half-open span, from which sendFile()
 * derives status, headers and length. The open stream is shared with the content provider, which
 * the library calls after sendFile() has returned.
 */
#include "server/content/FileReply.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <optional>

#include "server/HttpListener.h"

namespace vovo {
namespace {

constexpr size_t chunkSize = 256 * 1024;

const char* mediaType(const std::filesystem::path& path) {
    constexpr std::pair<const char*, const char*> types[] = {
        {".flv", "video/x-flv"}, {".html", "text/html; charset=utf-8"},
        {".jpg", "image/jpeg"},  {".mp3", "audio/mpeg"},
        {".png", "image/png"},   {".txt", "text/plain"},
        {".xml", "text/xml"},
    };
    for (const auto& [extension, type] : types) {
        // Case counts: photo.JPG goes out as application/octet-stream.
        if (path.extension() == extension) return type;
    }
    return "application/octet-stream";
}

/// From `begin` up to but without `end`.
struct Span {
    size_t begin;
    size_t end;
};

/// A request for several ranges gets the whole file, as HTTP allows.
std::optional<Span> requestedSpan(const httplib::Request& request, size_t size) {
    httplib::Ranges ranges;
    if (!httplib::detail::parse_range_header(request.get_header_value("Range"), ranges) ||
        ranges.size() != 1) {
        return std::nullopt;
    }
    const auto [first, last] = ranges.front();
    // A negative first means a suffix: bytes=-500 gives 500 to 1000 for a file of 1000, and 0 to
    // 300 for one of 300.
    if (first < 0) return Span{size - std::min(size, static_cast<size_t>(last)), size};
    // In bytes=100-199 the last byte is included, so end is 200; bytes=100- has a negative last
    // and runs to the end.
    return Span{static_cast<size_t>(first),
                last < 0 ? size : std::min(size, static_cast<size_t>(last) + 1)};
}

}  // namespace

void sendFile(const std::filesystem::path& path, const httplib::Request& request,
              httplib::Response& response) {
    std::error_code error;
    const size_t size = std::filesystem::file_size(path, error);
    const auto file = std::make_shared<std::ifstream>();
    if (!error) file->open(path, std::ios::binary);
    if (!file->is_open()) {
        response.status = 404;
        return;
    }

    response.set_header("Accept-Ranges", "bytes");
    Span span{0, size};
    if (const auto requested = requestedSpan(request, size)) {
        span = *requested;
        // Reached by bytes=1000- on a file of 1000, and by any range on an empty file.
        if (span.begin >= span.end) {
            response.set_header("Content-Range", fmt::format("bytes */{}", size));
            return refuse(response, 416, "The range lies outside the file.");
        }
        response.status = 206;
        response.set_header("Content-Range",
                            fmt::format("bytes {}-{}/{}", span.begin, span.end - 1, size));
    }
    // To the library, a provider of length 0 is one that never ends.
    if (size == 0) return response.set_content("", mediaType(path));

    response.set_content_provider(
        span.end - span.begin, mediaType(path),
        [file, span](size_t offset, size_t length, httplib::DataSink& sink) {
            // The library calls again with a higher offset until the span is sent, so one call
            // holds at most 256 KiB.
            std::string chunk(std::min(length, chunkSize), '\0');
            file->seekg(static_cast<std::streamoff>(span.begin + offset));
            // If the file has shrunk, the read fails, and false ends the reply.
            return file->read(chunk.data(), std::ssize(chunk)) &&
                   sink.write(chunk.data(), chunk.size());
        });
}

}  // namespace vovo
