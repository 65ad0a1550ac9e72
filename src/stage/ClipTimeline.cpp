// A clip's timeline: where it stands, how it moves, and the scripts and sounds on its frames.
#include <algorithm>

#include "stage/Clip.h"
#include "stage/Stage.h"

namespace vovo {
namespace {

// Stands in when no scene mark lies at or before the frame. A symbol without scenes answers to
// this name alone.
const std::string onlyScene = "Scene 1";

// The first of several equal names wins. The result points into `marks` itself, which sceneRange
// needs to step on to the next scene.
const Symbol::Mark* markNamed(const std::vector<Symbol::Mark>& marks, std::string_view name) {
    const auto found = std::ranges::find(marks, name, &Symbol::Mark::name);
    return found == marks.end() ? nullptr : &*found;
}

// The marks may come in any order. Of two on the same frame, the one listed later wins, because of
// the `>=`.
const Symbol::Mark* lastMarkIn(const std::vector<Symbol::Mark>& marks, FrameSet::Range range) {
    const Symbol::Mark* last = nullptr;
    for (const Symbol::Mark& mark : marks) {
        const bool inside = range.first <= mark.frame && mark.frame <= range.last;
        if (inside && (!last || mark.frame >= last->frame)) last = &mark;
    }
    return last;
}

}  // namespace

// Counts from 1 within the current scene: frame 15 of a scene that starts at 11 gives 5.
int Clip::currentFrame() const {
    return frame - sceneRange({}).first + 1;
}

int Clip::totalFrames() const {
    const auto [first, last] = sceneRange({});
    return last - first + 1;
}

const std::string& Clip::currentScene() const {
    const Symbol::Mark* scene = lastMarkIn(symbol.scenes, {1, frame});
    return scene ? scene->name : onlyScene;
}

// The search starts at the scene's first frame, so a label of an earlier scene does not carry over
// into this one.
std::string Clip::currentLabel() const {
    const Symbol::Mark* label = lastMarkIn(symbol.labels, {sceneRange({}).first, frame});
    return label ? label->name : "";
}

bool Clip::hasLabel(std::string_view label) const {
    return markNamed(symbol.labels, label) != nullptr;
}

// Finds the label within that one scene, even if an earlier scene has the same one, and counts
// from the scene's start. frameOf takes the first in the whole timeline instead.
std::optional<int> Clip::labelledFrame(std::string_view scene, std::string_view label) const {
    const auto [first, last] = sceneRange(scene);
    for (const Symbol::Mark& mark : symbol.labels) {
        if (mark.name == label && first <= mark.frame && mark.frame <= last) {
            return mark.frame - first + 1;
        }
    }
    return std::nullopt;
}

bool Clip::hasScene(std::string_view scene) const {
    return symbol.scenes.empty() ? scene == onlyScene : markNamed(symbol.scenes, scene) != nullptr;
}

// An empty name means the current scene. A scene ends just before the next one listed, so the
// scenes must be in frame order: with marks at 1 and 11 in 30 frames, the ranges are 1 to 10 and
// 11 to 30.
FrameSet::Range Clip::sceneRange(std::string_view scene) const {
    if (scene.empty()) scene = currentScene();
    if (!hasScene(scene)) throwMissing("scene", scene);
    const Symbol::Mark* mark = markNamed(symbol.scenes, scene);
    // hasScene has passed, so no mark here means that the symbol has no scenes, and the range is
    // the whole timeline.
    if (!mark) return {1, symbol.frameCount};
    const bool last = mark == &symbol.scenes.back();
    return {mark->frame, last ? symbol.frameCount : std::next(mark)->frame - 1};
}

// Clamps to the scene: in one from 11 to 20, frame 3 gives 13, 0 gives 11 and 99 gives 20.
int Clip::frameIn(std::string_view scene, int sceneFrame) const {
    const auto [first, last] = sceneRange(scene);
    return first + std::clamp(sceneFrame, 1, last - first + 1) - 1;
}

int Clip::frameOf(std::string_view label) const {
    const Symbol::Mark* mark = markNamed(symbol.labels, label);
    if (!mark) throwMissing("label", label);
    return mark->frame;
}

// Scripts are kept by frame of the whole timeline, not of the scene. A frame outside the scene is
// refused here, not clamped as in frameIn.
Handle Clip::onFrame(std::string_view scene, int sceneFrame, Listener script) {
    const auto [first, last] = sceneRange(scene);
    if (sceneFrame < 1 || sceneFrame > last - first + 1) {
        throwMissing("frame", std::to_string(sceneFrame));
    }
    return scripts[first + sceneFrame - 1].connect(std::move(script));
}

void Clip::setPlaying(bool play) {
    if (!alive()) return;
    playing = play;
    followWithSounds();
}

void Clip::setHeld(bool hold) {
    if (std::exchange(held, hold) != hold) followWithAllSounds();
}

void Clip::go(Move move) {
    if (!alive()) return;
    if (inScript) {
        // A script is running, so the move waits until runFrameScripts has finished the frame. A
        // later move replaces an earlier one.
        deferred = move;
    } else if (move.frame == frame) {
        // Already there: only playing changes, and the frame's scripts and event sounds do not run
        // again.
        setPlaying(move.play);
    } else {
        // Set before showFrame, so that a stop on the new frame can still override it. The synced
        // sounds are dropped so that playSounds starts them afresh at the new position.
        playing = move.play;
        syncedSounds.clear();
        showFrame(move.frame);
        playSounds();
        runFrameScripts();
    }
}

void Clip::showFrame(int newFrame) {
    // `frame` is already the new one when placeChildren runs, and the old one is its argument.
    placeChildren(std::exchange(frame, newFrame));
    if (symbol.stops.contains(frame)) playing = false;
}

void Clip::runFrameScripts() {
    scriptsDue = false;
    inScript = true;
    everyFrame();
    if (const auto own = scripts.find(frame); own != scripts.end()) own->second();
    inScript = false;
    // Emptied before the move is made, since go may run the scripts of another frame, which can
    // defer a move of their own.
    if (const auto move = std::exchange(deferred, std::nullopt)) go(*move);
}

// A held clip keeps back all that is inside it, while one that is merely stopped still lets its
// inner clips run.
void Clip::collectRunning(std::vector<Ref<Clip>>& running) {
    if (held) return;
    if (playing && symbol.frameCount > 1) running.emplace_back(*this);
    for (const Entry& entry : entries) {
        if (Clip* inner = entry.node->asClip()) inner->collectRunning(running);
    }
}

// Wraps from the last frame to 1, as 30 % 30 + 1 is 1. The synced sounds are dropped there so that
// they start again with the loop. The scripts are only marked as due, not run.
void Clip::advance() {
    if (frame == symbol.frameCount) syncedSounds.clear();
    showFrame(frame % symbol.frameCount + 1);
    playSounds();
    scriptsDue = true;
}

void Clip::playSounds() {
    for (const SoundCue& cue : symbol.sounds) {
        if (cue.sync || cue.frame != frame) continue;
        // Event sounds play on whatever the timeline does, so channels that have ended are cleared
        // out before one is added.
        std::erase_if(eventSounds, [](const Channel& channel) { return !channel.isPlaying(); });
        eventSounds.push_back(
            Sound(stage().sounds, library->sound(cue.file)).play({.volume = cue.volume}));
    }
    followWithSounds();
}

// Brings the synced sounds in line with the timeline. A sound that ends by itself keeps its entry,
// so it is not started again on the next frame.
void Clip::followWithSounds() {
    for (const SoundCue& cue : symbol.sounds) {
        if (!cue.sync) continue;
        if (!playing || frame < cue.frame || isHeld()) {
            syncedSounds.erase(&cue);
        } else if (!syncedSounds.contains(&cue)) {
            // Joins the sound where it would be by now: a cue on frame 5 that is reached at frame
            // 17 starts 12 frames in.
            const double start = (frame - cue.frame) * 1000.0 / standardFrameRate;
            syncedSounds[&cue] = Sound(stage().sounds, library->sound(cue.file))
                                     .play({.startMs = start, .volume = cue.volume});
        }
    }
}

void Clip::followWithAllSounds() {
    followWithSounds();
    for (const Entry& entry : entries) {
        if (Clip* inner = entry.node->asClip()) inner->followWithAllSounds();
    }
}

}  // namespace vovo
