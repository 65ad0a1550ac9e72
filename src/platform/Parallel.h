// One piece of work split over the cores, while the thread that asked waits.
#pragma once

#include <functional>

namespace vovo {

/// How many parts `inParallel` runs at once, at most.
int parallelParts();

/// Runs `part(0)` to `part(count - 1)` at the same time, on threads where a painter paints on
/// its own thread, and returns when all are done. The parts must not throw.
void inParallel(int count, const std::function<void(int)>& part);

}  // namespace vovo
