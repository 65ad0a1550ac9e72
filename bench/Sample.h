// The files of the sample course that the benchmarks work on.
#pragma once

#include <benchmark/benchmark.h>

#include "platform/Files.h"

namespace vovo {

/// A file below the sample content; a benchmark without it says so and is skipped.
inline Bytes sampleFile(benchmark::State& state, const std::string& name) {
    auto contents = readFile(std::filesystem::path(VOVO_CONTENT_DIR) / "contents_media" / name);
    if (!contents) state.SkipWithError((name + ": " + contents.reason()).c_str());
    return contents ? *contents : Bytes();
}

}  // namespace vovo
