// What the build fixes about a run.
#pragma once

#include <string>

#include "core/SessionState.h"

namespace vovo {

struct Configuration {
    ProductType productType{};
    OrgMode orgMode{};
    VieMode vieMode{};
    /// Stands for the operating system's own string, unless it is empty.
    std::string os;
    /// Base addresses, with no "/" at the end.
    std::string contentServer;
    std::string voiceIP;
    /// The client identifier of a scoring request.
    std::string CID;
    /// A stored login ID equal to this opens every course.
    std::string testAccount;
    std::string movieKey;
    std::string version;
};

}  // namespace vovo
