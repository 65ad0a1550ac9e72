// Builds the multipart body in which a recording goes to the scoring server.
#pragma once

#include "platform/Random.h"
#include "platform/Transport.h"

namespace vovo {

class GorvexUploadPostHelper {
public:
    using Fields = std::vector<std::pair<std::string, std::string>>;

    explicit GorvexUploadPostHelper(Random& random) : random(random) {}

    /// 32 letters from a to y, drawn once.
    const std::string& getBoundary();
    /// The fields in their order, then `Filename`, then the file as `AUDIO`.
    Request::Body getPostData(const std::string& fileName, std::string_view file,
                              Fields fields = {});

private:
    Random& random;
    std::string boundary;
};

}  // namespace vovo
