// Artwork as data: what a symbol's XML says, checked and resolved. See docs/formats.md.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/Picture.h"
#include "stage/Color.h"

namespace vovo {

class Svg;
struct Symbol;

/// Artwork and movies are timed for this many frames a second.
inline constexpr int standardFrameRate = 30;

struct Pose {
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0;
    double alpha = 1;

    bool operator==(const Pose&) const = default;
};

enum class Ease { linear, in, out, inOut, back, step };

/// The keyframes of one property, in the order of their frames.
struct Track {
    struct Key {
        int frame;
        double value;
        Ease ease;
    };

    double Pose::*property;
    std::vector<Key> keys;

    double valueAt(int frame) const;
};

struct FrameSet {
    struct Range {
        int first;
        int last;
    };

    std::vector<Range> ranges;

    bool contains(int frame) const;
};

struct ShapeLook {
    Rect box;
    double radius = 0;
    std::optional<Color> fill{};
    std::optional<Color> stroke{};
    double strokeWidth = 1;

    bool operator==(const ShapeLook&) const = default;
};

struct DrawingLook {
    std::shared_ptr<const Svg> svg;
    double width;
    double height;
};

struct PictureLook {
    Picture picture;
    double width;
    double height;
};

enum class Align { start, center, end };

struct TextLook {
    std::string text{};
    double width = 0;
    double height = 0;
    std::string font = "title";
    double size = 32;
    Color color{0x2B3350};
    Align align = Align::start;
    Align valign = Align::start;
    double leading = 0;
    bool wrap = false;
    bool shrink = false;
    std::optional<Color> outline{};
    double outlineWidth = 3;
    bool editable = false;
    bool password = false;
};

struct VideoLook {
    double width;
    double height;
    /// A file of the same library; empty for a player that code gives its source.
    std::string file;
};

struct ClipLook {
    const Symbol* symbol;
};

struct Placement {
    using Look = std::variant<ShapeLook, DrawingLook, PictureLook, TextLook, VideoLook, ClipLook>;

    Look look;
    std::string name{};
    FrameSet frames{};
    Pose pose{};
    Point origin{};
    bool visible = true;
    bool mouse = true;
    std::string mask{};
    double sink = 0;
    std::vector<Track> tracks{};
};

struct SoundCue {
    std::string file;
    int frame;
    double volume;
    bool sync;
};

/// Its frames are counted through all scenes, from 1.
struct Symbol {
    struct Mark {
        std::string name;
        int frame;
    };

    std::string name;
    int frameCount = 1;
    std::vector<Mark> scenes;
    std::vector<Mark> labels;
    FrameSet stops;
    bool button = false;
    std::vector<Placement> placements;
    std::vector<SoundCue> sounds;
};

}  // namespace vovo
