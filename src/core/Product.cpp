/*
 * Fills the session state from the build's configuration: the switches it copies, then what the
 * product type implies, then the content roots. `contentPrefix` reads those roots and `nowOsName`,
 * so both must be set before it is called.
 */
#include "core/Product.h"

#include "core/ContentPaths.h"
#include "core/ContentServer.h"

namespace vovo {
namespace {

struct Product {
    GradeType gradeType;
    bool phonicsShowMode;
    bool loginCheckState;
    DeviceType deviceType;
};

constexpr Product productOf(ProductType type) {
    switch (type) {
        case ProductType::BtoB_device: return {GradeType::KIDS, false, true, DeviceType::mini};
        case ProductType::BtoC_device: return {GradeType::ALL, true, false, DeviceType::tablet};
        case ProductType::BtoB_online:
        case ProductType::BtoC_online: break;
    }
    // Both online products share this row.
    return {GradeType::ALL, false, true, DeviceType::tablet};
}

}  // namespace

void FsetInfo(SessionState& state, const Configuration& configuration) {
    state.productType = configuration.productType;
    state.orgMode = configuration.orgMode;
    state.vieMode = configuration.vieMode;
    state.voiceIP = configuration.voiceIP;

    const Product product = productOf(state.productType);
    state.gradeType = product.gradeType;
    state.phonicsShowMode = product.phonicsShowMode;
    state.loginCheckState = product.loginCheckState;
    state.deviceType = product.deviceType;

    const std::string base = state.isOnline() ? solutionFolder(configuration.contentServer) : "";
    const std::string stem = base + "contents_TOTAL/contents_BtoC_";
    // Offline and outside an academy, the roots become "contents_TOTAL/contents_BtoC_T" and
    // "contents_TOTAL/contents_BtoC_Ele_T"; online, the server's "/solution/" folder goes before
    // them.
    state.rootFolader = state.rootFolader_ori = stem + "T";
    state.rootFolader_Ele = stem + (state.isAcademy() ? "Ele_ACA" : "Ele_T");
}

std::string contentPrefix(const SessionState& state, const Folders& folders) {
    // The root itself proves nothing: it is always installed, for the collection's thumbnails.
    const auto holdsLessons = [&folders](const std::string& root) {
        // With an error code `exists` does not throw, so a folder that can't be examined counts as
        // absent.
        std::error_code unreadable;
        return std::filesystem::exists(folders.resolve(root + monthFolder(Level{1}, 3)),
                                       unreadable);
    };
    // The disk is looked at last, and only for a device product off Windows; "/Level_1/Month_3"
    // below either root is enough.
    if (state.isOnline() || state.isWindows() || holdsLessons(state.rootFolader_ori) ||
        holdsLessons(state.rootFolader_Ele)) {
        return "";
    }
    return std::string(sharedStorage);
}

}  // namespace vovo
