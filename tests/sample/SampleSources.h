// The sources of the sample course in this checkout.
#pragma once

#include "sample/source/Folders.h"

namespace vovo::sample {

inline Folders sampleSources() {
    return {VOVO_SOURCE_DIR "/sample", VOVO_SOURCE_DIR "/art", VOVO_EMOJI_DIR};
}

}  // namespace vovo::sample
