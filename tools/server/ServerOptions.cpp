/*
 * Hands out the two folders that the build compiled in as defaults.
 */
#include "server/ServerOptions.h"

namespace vovo {

std::filesystem::path sampleContentFolder() {
    return VOVO_CONTENT_DIR;
}

std::filesystem::path sampleSiteFolder() {
    return VOVO_SITE_DIR;
}

}  // namespace vovo
