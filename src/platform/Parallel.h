// One piece of work split over the cores, while the thread that asked waits.
#pragma once

#include <functional>
#include <memory>

namespace vovo {

/// How many cores this process may run on: those it is allowed, not those the machine has.
int usableCores();

/// How many parts `inParallel` runs at once, at most: one a usable core, up to eight.
int parallelParts();

/// Runs `part(0)` to `part(count - 1)` at the same time, on threads where a painter paints on
/// its own thread, and returns when all are done. The parts must not throw.
void inParallel(int count, const std::function<void(int)>& part);

/// Parts of a piece of work, each started on those threads as soon as it is known, while this
/// thread goes on to find the next.
class Batch {
public:
    Batch();
    /// Waits for the parts under way.
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

    /// The part must not throw.
    void start(std::function<void()> part);
    /// Returns when every part started is done.
    void wait();

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace vovo
