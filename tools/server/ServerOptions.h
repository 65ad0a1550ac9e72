// What a server is told when it starts.
#pragma once

#include <filesystem>
#include <string>

namespace vovo {

/// The content that this build generated.
std::filesystem::path sampleContentFolder();
/// The sample accounts, version file and store page.
std::filesystem::path sampleSiteFolder();

struct ServerOptions {
    std::string host = "127.0.0.1";
    /// 0 picks a free port.
    int port = 0;
    std::filesystem::path content = sampleContentFolder();
    /// Holds accounts.xml, AppVersionMobile_vovo.xml and store.html.
    std::filesystem::path site = sampleSiteFolder();
    /// The one peer whose X-Real-IP header is believed; none when empty.
    std::string proxy;
    /// The client identifier that a scoring request has to carry.
    std::string CID = "vovo";
    /// For tests: keeps every request for Server::requests().
    bool keepRequests = false;
};

}  // namespace vovo
