// Finds what was said in a recording, so that neither waiting nor loudness sways the score.
#pragma once

#include <optional>

#include "server/speech/Recording.h"

namespace vovo {

/// The stretches that stand out from the background, with a short margin around each, scaled so
/// that the loudest moment has an RMS of 0.1. Nothing, if no voice is to be heard.
std::optional<Recording> findUtterance(const Recording& recording);

}  // namespace vovo
