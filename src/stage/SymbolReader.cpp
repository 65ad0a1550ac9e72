/*
 * Turns the library's XML into symbols in three passes: `readAll` declares the top-level names,
 * then fills each symbol's timeline, then measures how large the symbols become once they are
 * nested. A timeline is read by recursion from `readChildren` through `readChild` to placements,
 * whose looks may open timelines of their own. `Scope` carries what surrounds an element in the
 * XML, such as its parameters and the use of its template; `Target` carries where the result goes:
 * the symbol, the frames and the offset. Mistakes land in the shared `mistake`, which cuts the
 * reading short and makes `readAll` fail.
 */
#include "stage/SymbolReader.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "stage/Svg.h"

namespace vovo {
namespace {

// Templates, grids and symbols multiply each other, so a small file could ask for anything.
constexpr std::size_t mostElements = 200'000;
// Counted by `measure`, since a symbol is read once but may be placed many times: a symbol of 100
// shapes, placed 100 times in a second one that is placed 100 times in a third, takes 300 elements
// to read but makes 1,010,100 nodes.
constexpr std::size_t mostNodes = 100'000;
constexpr std::int64_t mostPixels = largestFile / 4;
constexpr int deepestNesting = 48;
constexpr int mostFrames = 1'000'000;
constexpr double largestTextSize = 1000;

struct Property {
    std::string_view name;
    double Pose::*member;
};

// The order matters: `scale` sets both axes first, then `scaleX` and `scaleY` may override one. In
// `readPlacement`, a scale of 2 with a scaleY of 3 gives scaleX 2 and scaleY 3.
constexpr std::array<Property, 8> properties{{
    {"x", &Pose::x},
    {"y", &Pose::y},
    {"scale", &Pose::scaleX},
    {"scale", &Pose::scaleY},
    {"scaleX", &Pose::scaleX},
    {"scaleY", &Pose::scaleY},
    {"rotation", &Pose::rotation},
    {"alpha", &Pose::alpha},
}};

double offsetOf(const Property& property, Point offset) {
    return property.name == "x" ? offset.x : property.name == "y" ? offset.y : 0;
}

// These attributes of a template belong to its own timeline; the others it has are its parameters,
// with their fallbacks.
bool describesTimeline(std::string_view key) {
    return key == "name" || key == "frames" || key == "stop" || key == "button";
}

ShapeLook readShape(Attributes& attributes, Rect box, double radius) {
    return {box, radius, attributes.color("fill"), attributes.color("stroke"),
            attributes.number("strokeWidth", 1)};
}

TextLook readText(Attributes& attributes) {
    TextLook look{.text = attributes.content()};
    look.font = attributes.text("font").value_or(look.font);
    look.size = attributes.number("size", look.size);
    if (look.size < 1 || look.size > largestTextSize) attributes.fail("has an impossible size");
    look.width = attributes.number("w", 0);
    look.height = attributes.number("h", look.size * 1.25);
    look.color = attributes.color("color").value_or(look.color);
    // The place of a word in the list becomes the enum's value, so both must keep the same order.
    look.align = attributes.choice<Align>("align", {"left", "center", "right"});
    look.valign = attributes.choice<Align>("valign", {"top", "middle", "bottom"});
    look.leading = attributes.number("leading", 0);
    look.wrap = attributes.flag("wrap", false);
    look.shrink = attributes.flag("shrink", false);
    look.outline = attributes.color("outline");
    look.outlineWidth = attributes.number("outlineWidth", look.outlineWidth);
    look.editable = attributes.flag("editable", false);
    look.password = attributes.flag("password", false);
    return look;
}

/// A missing side follows from the other, keeping the natural proportions.
Point readSize(Attributes& attributes, double naturalWidth, double naturalHeight) {
    const auto width = attributes.number("w");
    const auto height = attributes.number("h");
    // A natural 100 by 80 with a `w` of 50 gives the scale 0.5, so 50 by 40. With both sides
    // given, the scale goes unused.
    const double scale = width ? *width / naturalWidth : height ? *height / naturalHeight : 1;
    return {width.value_or(naturalWidth * scale), height.value_or(naturalHeight * scale)};
}

Point readOrigin(Attributes& attributes, const Placement::Look& look) {
    constexpr std::array<Point, 6> shares{{{0, 0}, {.5, .5}, {.5, 0}, {.5, 1}, {0, .5}, {1, .5}}};
    const auto anchor = attributes.choice<std::size_t>(
        "anchor", {"corner", "center", "top", "bottom", "left", "right"});
    const Rect box = std::visit(
        [&]<typename Look>(const Look& of) -> Rect {
            if constexpr (std::is_same_v<Look, ShapeLook>) {
                return of.box;
            } else if constexpr (std::is_same_v<Look, ClipLook>) {
                if (anchor != 0) attributes.fail("has no box to anchor; use originX and originY");
                return {};
            } else {
                return {0, 0, of.width, of.height};
            }
        },
        look);
    // "corner" is the look's own zero point, not the top left of its box: a circle of radius 10
    // has its box at -10, -10 but keeps 0, 0, while "bottom" gives 0, 10.
    const Point anchored = anchor == 0 ? Point{}
                                       : Point{box.x + box.width * shares[anchor].x,
                                               box.y + box.height * shares[anchor].y};
    return {attributes.number("originX", anchored.x), attributes.number("originY", anchored.y)};
}

// Frames in the XML count from 1 within the range around them: in a scene of frames 31 to 50,
// frame 5 is 35, and frame 21 fails.
int readFrame(Attributes& attributes, FrameSet::Range range) {
    const int frame = range.first + attributes.count("frame", 1) - 1;
    if (frame > range.last) attributes.fail("lies beyond the last frame");
    return frame;
}

}  // namespace

Result<> SymbolReader::readAll() {
    for (const auto& [name, contents] : library.files) {
        if (!name.ends_with(".xml")) continue;
        auto document = parseXml(contents);
        if (!document) return Failure{name + ": " + document.reason()};
        if (document->name != "symbols") continue;
        // The document is kept in `documents`, because `declared` and `templates` hold pointers to
        // its elements for the passes below.
        for (const XmlElement& element : documents.emplace_back(std::move(*document)).children) {
            declare({&element, name});
        }
    }
    // Needs the names declared first, so that a clip or the use of a template may come before what
    // it names, even in another file.
    for (const auto& [symbol, source] : declared) define(*symbol, source);
    for (const auto& [symbol, source] : declared) measure(*symbol, 0);
    if (mistake) return *mistake;
    return {};
}

Attributes SymbolReader::attributesOf(const XmlElement& element, const Scope& scope) {
    return {element, scope.file, scope.parameters, mistake};
}

void SymbolReader::declare(const Source& source) {
    const XmlElement& element = *source.element;
    const std::string name = element.attribute("name").value_or("");
    bool fresh = false;
    if (element.name == "template") {
        fresh = templates.emplace(name, source).second;
    } else {
        // Pointers to the new symbol are kept while more are appended, so `library.symbols` must
        // not move its elements.
        Symbol& symbol = library.symbols.emplace_back(Symbol{.name = name});
        declared.emplace_back(&symbol, source);
        fresh = library.named.emplace(name, &symbol).second;
    }
    if (!fresh || name.empty()) {
        const Scope scope{source.file};
        attributesOf(element, scope).fail(fmt::format("needs a name of its own, not \"{}\"", name));
    }
}

void SymbolReader::define(Symbol& symbol, const Source& source) {
    const XmlElement& element = *source.element;
    const Scope scope{source.file};
    Attributes attributes = attributesOf(element, scope);
    attributes.required("name");
    if (element.name == "symbol") return readTimeline(symbol, element, attributes, "frames", scope);
    const auto found = templates.find(element.name);
    if (found == templates.end()) return attributes.fail("is no symbol and no template");
    fillTemplate(symbol, found->second, element, attributes, scope);
}

// `lengthKey` is "length" for a clip that is written in place, because its "frames" says when it
// is shown in its parent.
void SymbolReader::readTimeline(Symbol& symbol, const XmlElement& element, Attributes& attributes,
                                std::string_view lengthKey, const Scope& scope) {
    symbol.frameCount = attributes.count(lengthKey, 1);
    int sceneStart = 1;
    // Scenes are laid out ahead of the children, since `readChild` looks up where they start and
    // the stops need the full range. They override the length: scenes of 30 and 20 frames start at
    // 1 and 31 and make 50.
    for (const XmlElement* scene : element.all("scene")) {
        Attributes ofScene = attributesOf(*scene, scope);
        symbol.scenes.push_back({ofScene.required("name"), sceneStart});
        sceneStart += ofScene.count("frames", 1);
        symbol.frameCount = sceneStart - 1;
        if (symbol.frameCount > mostFrames) return ofScene.fail("makes the timeline too long");
    }
    const FrameSet::Range whole{1, symbol.frameCount};
    symbol.stops = attributes.frames("stop", whole).value_or(FrameSet{});
    symbol.button = attributes.flag("button", false);
    readChildren(element, scope, {symbol, whole});

    // Checked once the children are read, so that a mask may come after what it masks. It must be
    // a shape in this same symbol.
    for (const Placement& masked : symbol.placements) {
        const auto isItsMask = [&masked](const Placement& sibling) {
            return sibling.name == masked.mask && std::holds_alternative<ShapeLook>(sibling.look);
        };
        if (!masked.mask.empty() && std::ranges::none_of(symbol.placements, isItsMask)) {
            attributes.fail(fmt::format("has no rect or circle \"{}\" to mask with", masked.mask));
        }
    }
}

void SymbolReader::readChildren(const XmlElement& parent, const Scope& scope,
                                const Target& target) {
    // Templates, grids and clips written in place all come back here, so a template that uses
    // itself keeps raising `nesting` until `readChild` refuses it.
    ++nesting;
    for (const XmlElement& element : parent.children) {
        if (mistake) break;
        // Keys belong to the placement of their parent, which has read them.
        if (element.name != "key") readChild(element, scope, target);
    }
    --nesting;
}

void SymbolReader::readChild(const XmlElement& element, const Scope& scope, const Target& target) {
    Attributes attributes = attributesOf(element, scope);
    Symbol& symbol = target.symbol;
    if (nesting > deepestNesting) {
        attributes.fail("is nested too deeply, or contains itself");
    } else if (++elementsRead > mostElements) {
        attributes.fail("makes the artwork too large");
    } else if (element.name == "label") {
        symbol.labels.push_back(
            {attributes.required("name"), readFrame(attributes, target.frames)});
    } else if (element.name == "sound") {
        symbol.sounds.push_back(readSound(attributes, target));
    } else if (element.name == "grid") {
        readGrid(element, attributes, scope, target);
    } else if (element.name == "content") {
        if (!scope.use) return attributes.fail("stands outside a template");
        // The children of the use are read with the parameters of the place where the use is
        // written, not those of the template, but they land in the template's symbol, at the
        // frames and offset of `content`.
        readChildren(*scope.use, *scope.useScope, target);
    } else if (element.name == "scene") {
        const auto scene =
            std::ranges::find(symbol.scenes, attributes.required("name"), &Symbol::Mark::name);
        if (scene == symbol.scenes.end()) return attributes.fail("stands outside a timeline");
        const int last = scene->frame + attributes.count("frames", 1) - 1;
        // Frame numbers inside count from the scene's start, and a placement without `frames`
        // lasts as long as the scene.
        readChildren(element, scope, {symbol, {scene->frame, last}});
    } else {
        symbol.placements.push_back(readPlacement(element, attributes, scope, target));
    }
}

// Takes `scope` by value, since each cell sets its own `i`, which must not reach the caller's
// scope.
void SymbolReader::readGrid(const XmlElement& grid, Attributes& attributes, Scope scope,
                            const Target& target) {
    const int count = attributes.count("count", 1);
    const int columns = attributes.count("columns", count);
    const int first = static_cast<int>(attributes.number("first", 1));
    const Point start{target.offset.x + attributes.number("x", 0),
                      target.offset.y + attributes.number("y", 0)};
    const Point step{attributes.number("stepX", 0), attributes.number("stepY", 0)};
    for (int i = 0; i < count && !mistake; ++i) {
        // Cells count as well, so that a huge grid with no children also meets the limit.
        if (++elementsRead > mostElements) return attributes.fail("makes the artwork too large");
        scope.parameters["i"] = std::to_string(first + i);
        const auto [row, column] = std::div(i, columns);
        // With 2 columns, cell 3 stands in row 1, column 1: one step across and one down from
        // `start`. As `start` includes the offset of an outer grid, nested grids add up.
        const Point offset{start.x + step.x * column, start.y + step.y * row};
        readChildren(grid, scope, {target.symbol, target.frames, offset});
    }
}

SoundCue SymbolReader::readSound(Attributes& attributes, const Target& target) {
    const std::string file = fmt::format("sounds/{}.mp3", attributes.required("src"));
    // Called just to check that the file exists; the contents are dropped.
    contentsOf(file, attributes);
    library.sounds.try_emplace(file);
    return {file, readFrame(attributes, target.frames), attributes.number("volume", 1),
            attributes.flag("sync", false)};
}

Placement SymbolReader::readPlacement(const XmlElement& element, Attributes& attributes,
                                      const Scope& scope, const Target& target) {
    Placement placement{readLook(element, attributes, scope, target.symbol)};
    placement.name = attributes.text("name").value_or("");
    placement.frames =
        attributes.frames("frames", target.frames).value_or(FrameSet{{target.frames}});
    for (const Property& property : properties) {
        double& value = placement.pose.*property.member;
        value = attributes.number(property.name, value) + offsetOf(property, target.offset);
    }
    placement.origin = readOrigin(attributes, placement.look);
    placement.visible = attributes.flag("visible", true);
    placement.mouse = attributes.flag("mouse", true);
    placement.mask = attributes.text("mask").value_or("");
    placement.sink = attributes.number("sink", 0);
    placement.tracks = readKeys(element, scope, target);
    return placement;
}

// Sorts the keys into one track for each property. A track is made together with its first key, so
// none is empty, which `Track::valueAt` relies on. Two keys may share a frame, and the later one
// then gives the value on that frame.
std::vector<Track> SymbolReader::readKeys(const XmlElement& parent, const Scope& scope,
                                          const Target& target) {
    std::vector<Track> tracks;
    for (const XmlElement* key : parent.all("key")) {
        Attributes attributes = attributesOf(*key, scope);
        if (++elementsRead > mostElements) attributes.fail("makes the artwork too large");
        const int frame = readFrame(attributes, target.frames);
        const auto ease =
            attributes.choice<Ease>("ease", {"linear", "in", "out", "inOut", "back", "step"});
        for (const Property& property : properties) {
            const auto value = attributes.number(property.name);
            if (!value) continue;
            auto track = std::ranges::find(tracks, property.member, &Track::property);
            if (track == tracks.end()) track = tracks.insert(track, Track{property.member, {}});
            if (!track->keys.empty() && frame < track->keys.back().frame) {
                attributes.fail("comes before the key above it");
            }
            // The offset goes into the keys too, as they replace the pose's position; without it,
            // animated cells of a grid would all move to the same spot.
            track->keys.push_back({frame, *value + offsetOf(property, target.offset), ease});
        }
    }
    return tracks;
}

Placement::Look SymbolReader::readLook(const XmlElement& element, Attributes& attributes,
                                       const Scope& scope, const Symbol& parent) {
    const std::string& kind = element.name;
    if (kind == "clip") return readClip(element, attributes, scope, parent);
    // Templates go before the kinds below, so a template named "text" replaces the built-in one;
    // `clip` and the names that `readChild` handles itself cannot be replaced. Each use makes a
    // symbol of its own.
    if (const auto found = templates.find(kind); found != templates.end()) {
        Symbol& symbol =
            library.symbols.emplace_back(Symbol{.name = fmt::format("{}.<{}>", parent.name, kind)});
        fillTemplate(symbol, found->second, element, attributes, scope);
        return ClipLook{&symbol};
    }
    if (element.all("key").size() != element.children.size()) attributes.fail("can only hold keys");
    if (kind == "drawing") return readDrawing(attributes);
    if (kind == "picture") return readPicture(attributes);
    if (kind == "text") return readText(attributes);
    if (kind == "circle") {
        const double r = attributes.number("r", 0);
        return readShape(attributes, {-r, -r, 2 * r, 2 * r}, r);
    }
    const Rect box{0, 0, attributes.number("w", 0), attributes.number("h", 0)};
    if (kind == "rect") return readShape(attributes, box, attributes.number("radius", 0));
    if (kind != "video") attributes.fail("is no element of a symbol, and no template");
    const std::string file = attributes.text("src").value_or("");
    if (!file.empty()) contentsOf(file, attributes);
    return VideoLook{box.width, box.height, file};
}

ClipLook SymbolReader::readClip(const XmlElement& element, Attributes& attributes,
                                const Scope& scope, const Symbol& parent) {
    if (const auto name = attributes.text("symbol")) {
        const Symbol* symbol = library.find(*name);
        // The null symbol is not followed: with a mistake recorded, `measure` returns before it
        // looks at a clip.
        if (!symbol) attributes.fail(fmt::format("names the unknown symbol \"{}\"", *name));
        if (element.all("key").size() != element.children.size()) {
            attributes.fail("names a symbol, so it can only hold keys");
        }
        return {symbol};
    }
    const std::string name = attributes.text("name").value_or("");
    Symbol& symbol = library.symbols.emplace_back(
        Symbol{.name = name.empty() ? parent.name : parent.name + "." + name});
    readTimeline(symbol, element, attributes, "length", scope);
    return {&symbol};
}

// A template with color="red" gets the parameter `color` from the use, or "red" when the use has
// none. Inside the template just its own parameters hold; those around the use are reached again
// through `content`. `inner` points at `scope`, so it must not outlive this call.
void SymbolReader::fillTemplate(Symbol& symbol, const Source& source, const XmlElement& use,
                                Attributes& attributes, const Scope& scope) {
    Scope inner{source.file, {}, &use, &scope};
    for (const auto& [key, fallback] : source.element->attributes) {
        if (!describesTimeline(key))
            inner.parameters[key] = attributes.text(key).value_or(fallback);
    }
    Attributes own = attributesOf(*source.element, inner);
    for (const auto& [key, value] : inner.parameters) own.text(key);
    own.required("name");
    readTimeline(symbol, *source.element, own, "frames", inner);
}

DrawingLook SymbolReader::readDrawing(Attributes& attributes) {
    const std::string file = attributes.required("src");
    const auto color = attributes.color("color");
    // One drawing for each file and colour, shared by the placements that show it: the blue
    // 0x0000FF makes the key "a.svg#ff".
    auto& svg = drawings[color ? fmt::format("{}#{:x}", file, color->rgb) : file];
    if (!svg) {
        auto read = Svg::read(contentsOf(file, attributes), color);
        if (!read) {
            attributes.fail(fmt::format("cannot use {}: {}", file, read.reason()));
            return {};
        }
        svg = *read;
    }
    const Point size = readSize(attributes, svg->viewBox().width, svg->viewBox().height);
    return {svg, size.x, size.y};
}

PictureLook SymbolReader::readPicture(Attributes& attributes) {
    const std::string file = attributes.required("src");
    Picture& picture = pictures[file];
    if (picture.empty()) {
        auto decoded = Picture::decode(contentsOf(file, attributes));
        if (!decoded) {
            attributes.fail(fmt::format("cannot use {}: {}", file, decoded.reason()));
            return {};
        }
        picture = *decoded;
        // Widened before the product, as 50,000 by 50,000 would overflow a 32-bit int. A file
        // counts once, however often it is placed.
        pixelsRead += std::int64_t{picture.size().width} * picture.size().height;
        if (pixelsRead > mostPixels) attributes.fail("makes the pictures unpack to too much");
    }
    const Point size = readSize(attributes, picture.size().width, picture.size().height);
    return {picture, size.x, size.y};
}

// The view points into the library's own bytes. A missing file gives an empty view along with the
// mistake, so callers carry on without a check of their own.
std::string_view SymbolReader::contentsOf(const std::string& file, Attributes& attributes) {
    if (const Bytes* contents = library.file(file)) return *contents;
    attributes.fail(fmt::format("names the missing file {}", file));
    return {};
}

// Adds up nodes and levels from the inside out, once for each symbol: 3 shapes make {3, 1}, and a
// symbol that places that one twice makes {8, 2}.
SymbolReader::Extent SymbolReader::measure(const Symbol& symbol, int depth) {
    const auto refuse = [&](std::string_view reason) {
        if (!mistake) mistake = Failure{fmt::format("the symbol \"{}\" {}", symbol.name, reason)};
        return Extent{};
    };
    if (mistake) return {};
    if (depth > deepestNesting) return refuse("is nested too deeply");
    // An entry without a value marks a symbol that is still being measured, so meeting it again
    // means that the symbol contains itself. One with a value is the remembered result.
    const auto [known, fresh] = extents.try_emplace(&symbol);
    if (!fresh) return known->second ? *known->second : refuse("contains itself");

    Extent extent{symbol.placements.size(), 1};
    for (const Placement& placement : symbol.placements) {
        if (const auto* clip = std::get_if<ClipLook>(&placement.look)) {
            const Extent inner = measure(*clip->symbol, depth + 1);
            extent = {extent.nodes + inner.nodes, std::max(extent.depth, inner.depth + 1)};
        }
    }
    // The `depth` parameter alone would miss the levels below a symbol that was measured earlier,
    // whose result comes back without recursion, so the extent carries its own depth.
    if (extent.nodes > mostNodes || extent.depth > deepestNesting) return refuse("is too large");
    known->second = extent;
    return extent;
}

}  // namespace vovo
