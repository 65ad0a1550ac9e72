/*
 * Appends the text parts and then the file to one byte string, each part opened by the same
 * boundary line.
 */
#include "Upload/GorvexUploadPostHelper.h"

#include <fmt/core.h>

namespace vovo {

const std::string& GorvexUploadPostHelper::getBoundary() {
    while (boundary.size() < 32) boundary += static_cast<char>('a' + random.below(25));
    return boundary;
}

Request::Body GorvexUploadPostHelper::getPostData(const std::string& fileName,
                                                  std::string_view file, Fields fields) {
    // This call fills the boundary, so the later lines can read the field directly.
    const std::string partStart =
        fmt::format("--{}\r\nContent-Disposition: form-data; name=", getBoundary());
    // The list was passed by value, so the caller's own does not grow.
    fields.emplace_back("Filename", fileName);
    Bytes body;
    for (const auto& [name, value] : fields) {
        body += fmt::format("{}\"{}\"\r\n\r\n{}\r\n", partStart, name, value);
    }
    body += fmt::format("{}\"AUDIO\"; filename=\"{}\"\r\n", partStart, fileName);
    body += "Content-Type: application/octet-stream\r\n\r\n";
    body += file;
    // The line break before the dashes belongs to the delimiter and not to the file.
    body += fmt::format("\r\n--{}--", boundary);
    return {"multipart/form-data; boundary=" + boundary, std::move(body)};
}

}  // namespace vovo
