/*
 * Works out a movie's candidate files and its video's address from the mode, the device and the
 * product: the stream variant and then the full movie, unless a case below leaves a single
 * candidate.
 */
#include "steps/common/LessonMovieFallback.h"

#include "core/ContentPaths.h"
#include "core/ContentServer.h"

namespace vovo {

LoadChain LessonMovieFallback(LoadChainMode mode, const LessonFiles& files,
                              const SessionState& state, const std::string& contentServer) {
    using enum LoadChainMode;
    const std::string streamFolder =
        (mode == PlainRootMode ? contentRoot(state) : streamTree(state)) + files.folder + "/";
    const std::string stream = streamFolder + files.movie + streamSuffix;
    const std::string full = contentRoot(state) + files.folder + "/" + files.movie;
    const std::string ios =
        fmt::format("{}{}/{}_IOS", iosTree(contentServer), files.folder, files.movie);

    const bool hasIosVariant =
        mode == StreamFirstMode || mode == DeviceFullMode || mode == FullOrIosMode;
    const bool devicePrefersFull = mode == DeviceFullMode || mode == PlainRootMode;
    LoadChain chain{{stream, full}, streamFolder + files.video + ".flv"};
    // iOS is decided first: there FullOrIosMode gives only the _IOS file, elsewhere only the full
    // one. DeviceFullMode gives the full one alone on a BtoB_device that is not iOS, and on other
    // products keeps both.
    if (hasIosVariant && state.isIos()) {
        chain.movies = {ios};
    } else if (mode == FullOnlyMode || mode == FullOrIosMode ||
               (devicePrefersFull && state.productType == ProductType::BtoB_device)) {
        chain.movies = {full};
    } else if (mode == StreamOnlyMode) {
        chain.movies = {stream};
    }
    return chain;
}

}  // namespace vovo
