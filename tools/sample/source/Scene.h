// What is seen while one line is said: who and what stands where, doing what.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vovo::sample {

constexpr int sceneWidth = 1280;
constexpr int sceneHeight = 720;
// Captions cover what lies below.
constexpr double groundLine = 565;

// The first six are for actors, the others for things.
enum class Motion { wave, point, think, sad, cheer, dance, bob, rest, hop, shake, drive, drift };

struct Figure {
    // A thing's SVG file. An actor has none: it is the mascot in its `color`.
    std::filesystem::path picture;
    std::string color;
    // The middle of its lower edge, and the side of the square that it fits in.
    double x = sceneWidth / 2.0;
    double y = groundLine;
    double size = 330;
    Motion does = Motion::bob;
    bool flipped = false;
    bool speaks = false;
    // The word of the line at which it appears or moves; without one, it does so before the line.
    std::optional<std::size_t> cue;

    bool isActor() const { return picture.empty(); }
};

struct Backdrop {
    // An SVG file of 1280 x 800.
    std::filesystem::path drawing;
    std::vector<Figure> scenery;
};

struct Scene {
    Backdrop backdrop;
    // The last is in front.
    std::vector<Figure> figures;
    // -1 or 1 if all the figures cross the picture together, to the left or to the right.
    int travel = 0;
};

}  // namespace vovo::sample
