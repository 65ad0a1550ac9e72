/*
 * Lays the assignments over the build's table of texts, then turns the merged texts into typed
 * settings, stopping with a message at the first one that does not fit.
 */
#include "app/Settings.h"

#include <fmt/format.h>

#include <map>

#include "BuildSettings.h"
#include "movie/Signature.h"
#include "platform/Text.h"

namespace vovo {
namespace {

using Values = std::map<std::string, std::string>;

// The target changes only on success, and the message lists the texts that would have been
// accepted.
template <typename Enum>
Result<> readChoice(const Values& values, const std::string& key, Enum& target) {
    const auto choice = fromString<Enum>(values.at(key));
    if (!choice) {
        return Failure{
            fmt::format("{} must be one of \"{}\"", key, fmt::join(textsOf(target), "\", \""))};
    }
    target = *choice;
    return {};
}

Result<> readAddress(const Values& values, const std::string& key, std::string& target) {
    target = values.at(key);
    if (!target.starts_with("http://") && !target.starts_with("https://")) {
        return Failure{key + " must be an HTTP address"};
    }
    // One closing slash is dropped, so "media/" and "media" at the end of an address mean the
    // same.
    if (target.ends_with('/')) target.pop_back();
    return {};
}

}  // namespace

Result<Settings> Settings::read(std::span<const std::string> assignments) {
    Values values(build::settings.begin(), build::settings.end());
    for (const std::string& assignment : assignments) {
        const auto equals = assignment.find('=');
        // Only the first "=" splits, so "CID=a=b" sets CID to "a=b". Without any, substr takes the
        // whole text, and the test for npos still rejects a bare known key.
        const auto setting = values.find(assignment.substr(0, equals));
        if (equals == std::string::npos || setting == values.end()) {
            return Failure{fmt::format("\"{}\" is not KEY=VALUE with a known key", assignment)};
        }
        setting->second = assignment.substr(equals + 1);
    }

    // A key that the table lacks reads as empty here, whereas at() in the readers throws.
    Settings settings{{.os = values["os"],
                       .CID = values["CID"],
                       .testAccount = values["testAccount"],
                       .movieKey = values["movieKey"],
                       .version = build::version},
                      values["dataDir"]};
    Configuration& configuration = settings.configuration;
    // The list is complete before the loop begins: all five readers run, and the first failure in
    // this order is the one told.
    for (const Result<>& read : {readChoice(values, "productType", configuration.productType),
                                 readChoice(values, "orgMode", configuration.orgMode),
                                 readChoice(values, "vieMode", configuration.vieMode),
                                 readAddress(values, "contentServer", configuration.contentServer),
                                 readAddress(values, "voiceIP", configuration.voiceIP)}) {
        if (!read) return read.failure();
    }
    if (!isPublicKey(configuration.movieKey)) {
        return Failure{"movieKey must be the contents of a .pub file"};
    }
    settings.seed = toInt(values["seed"]);
    // Only an empty text may leave the seed unset; a mistyped number must not turn into a random
    // seed.
    if (!settings.seed && !values["seed"].empty()) return Failure{"seed must be a whole number"};
    return settings;
}

bool Settings::locked() {
    return build::locked;
}

}  // namespace vovo
