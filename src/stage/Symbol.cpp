/*
 * Works out an animated property on a given frame by easing between the keys around it, and tells
 * whether a frame lies in a set of ranges.
 */
#include "stage/Symbol.h"

#include <algorithm>
#include <cmath>

namespace vovo {
namespace {

double eased(Ease ease, double t) {
    constexpr double overshoot = 1.70158;
    const double rest = 1 - t;
    switch (ease) {
        case Ease::linear: return t;
        case Ease::in: return t * t;
        case Ease::out: return 1 - rest * rest;
        case Ease::inOut: return t * t * (3 - 2 * t);
        case Ease::back: return 1 + rest * rest * (overshoot - (overshoot + 1) * rest);
        // Holds the old value; the jump comes when `valueAt` reaches the next key's frame.
        case Ease::step: return 0;
    }
    return t;
}

}  // namespace

// Needs at least one key. The ease is that of the key ahead: from 0 at frame 10 to 100 at frame 20
// with `in`, frame 15 has t = 0.5 and gives 25.
double Track::valueAt(int frame) const {
    const auto next = std::ranges::upper_bound(keys, frame, {}, &Key::frame);
    if (next == keys.begin()) return next->value;
    const Key& last = *std::prev(next);
    if (next == keys.end() || last.frame == frame) return last.value;
    const double t = double(frame - last.frame) / (next->frame - last.frame);
    return std::lerp(last.value, next->value, eased(next->ease, t));
}

bool FrameSet::contains(int frame) const {
    return std::ranges::any_of(ranges, [frame](const Range& range) {
        return range.first <= frame && frame <= range.last;
    });
}

}  // namespace vovo
