/*
 * On each frame, shows the sign only while the microphone is open, and scales its ring and bars by
 * a smoothed loudness.
 */
#include "steps/speaking/ListeningSign.h"

#include <cmath>
#include <numeric>

#include "stage/Stage.h"

namespace vovo {

ListeningSign::ListeningSign(Clip& clip)
    : clip(clip),
      ring_mc(clip.child("ring_mc")),
      bars_mc(clip.child("bars_mc")),
      following(clip.onEnterFrame([this] { follow(); })) {
    clip.hide();
}

void ListeningSign::follow() {
    const Microphone& microphone = clip.stage().microphone;
    clip.setVisible(microphone.isOpen());
    if (!microphone.isOpen()) return;
    // The root lets a shy voice move it too.
    loudness = std::midpoint(loudness, std::sqrt(microphone.activityLevel() / 100));
    ring_mc.setScale(std::lerp(1, 1.35, loudness));
    bars_mc.setScale(1, std::lerp(0.3, 1, loudness));
}

}  // namespace vovo
