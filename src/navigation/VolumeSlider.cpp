/*
 * Keeps the bar's position, `state.volNum`, the master volume and the fill's scale in step,
 * reading all of them from the position.
 */
#include "navigation/VolumeSlider.h"

#include "stage/Stage.h"

namespace vovo {
namespace {

// Without height, the bar moves only sideways; at x 25 the volume is 0.25.
constexpr Rect track{0, 0, 100, 0};

}  // namespace

VolumeSlider::VolumeSlider(Clip& clip, SessionState& state)
    : stage(clip.stage()),
      state(state),
      bar_mc(clip.child("bar_mc")),
      fill_mc(clip.child("fill_mc")),
      pressing(bar_mc.onPress([this] { FvolDown(); })) {
    bar_mc.setX(state.volNum * track.width);
    FvolMove();
}

void VolumeSlider::FvolDown() {
    stage.pointer.startDrag(bar_mc, track);
    dragging += stage.pointer.moved.connect([this] { FvolMove(); });
    dragging += stage.pointer.released.connect([this] { FvolUp(); });
}

void VolumeSlider::FvolMove() {
    state.volNum = bar_mc.x() / track.width;
    stage.sounds.setMasterVolume(state.volNum);
    fill_mc.setScale(state.volNum, 1);
}

void VolumeSlider::FvolUp() {
    stage.pointer.stopDrag();
    // Without this, pointer moves after the release would still run `FvolMove`.
    dragging.cancel();
    FvolMove();
}

}  // namespace vovo
