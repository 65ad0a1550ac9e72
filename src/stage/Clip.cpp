// A clip's children. Its timeline is in ClipTimeline.cpp.
#include "stage/Clip.h"

#include <fmt/core.h>

#include <algorithm>

#include "stage/Bitmap.h"
#include "stage/Drawing.h"
#include "stage/Shape.h"
#include "stage/Stage.h"
#include "stage/TextField.h"
#include "stage/VideoPlayer.h"

namespace vovo {
namespace {

// A clip holds its symbol by reference, so an empty one needs a symbol that outlives it.
const Symbol emptySymbol{.name = "(empty)"};

// The result points into the library, which a clip keeps alive by sharing it.
const Symbol& symbolIn(const Library& library, std::string_view name) {
    const Symbol* symbol = library.find(name);
    if (!symbol) throw ArtError(fmt::format("there is no symbol \"{}\"", name));
    return *symbol;
}

// Joins lambdas into one callable, so that `std::visit` picks the one that fits the type held.
template <typename... Cases>
struct Overloaded : Cases... {
    using Cases::operator()...;
};
template <typename... Cases>
Overloaded(Cases...) -> Overloaded<Cases...>;

}  // namespace

Clip::Clip(Stage& stage) : Clip(stage, nullptr, emptySymbol) {}

Clip::Clip(Stage& stage, const std::shared_ptr<const Library>& library, std::string_view symbol)
    : Clip(stage, library, symbolIn(*library, symbol)) {}

Clip::Clip(Stage& stage, std::shared_ptr<const Library> library, const Symbol& symbol)
    : Node(stage), library(std::move(library)), symbol(symbol) {
    setButton(symbol.button);
    showFrame(1);
    playSounds();
}

// `entries` is a member and goes only after this body, so the behaviours still find the children.
// They are popped one by one because a vector's own destructor promises no such order.
Clip::~Clip() {
    // The code behind a clip holds references to its children, and to the code attached before it.
    while (!behaviours.empty()) behaviours.pop_back();
}

// Silences the clip and everything inside it without destroying any node. The children stay in
// `entries`, and the behaviours stay attached until the destructor.
void Clip::die() {
    Node::die();
    playing = false;
    everyFrame.disconnectAll();
    for (auto& [number, script] : scripts) script.disconnectAll();
    eventSounds.clear();
    syncedSounds.clear();
    for (const Entry& entry : entries) entry.node->die();
}

void Clip::setPressed(bool pressed) {
    for (const auto& [node, placement] : entries) {
        if (placement && placement->sink != 0) {
            node->sunk = pressed ? placement->sink : 0;
            stage().change();
        }
        node->setPressed(pressed);
    }
}

// For "a.b.c" it finds `a` here and asks it for "b.c". The answer is null if `a` is missing or is
// not a clip.
Node* Clip::findNode(std::string_view path) const {
    const auto dot = path.find('.');
    Node* first = findNamed(path.substr(0, dot));
    if (!first || dot == std::string_view::npos) return first;
    return first->asClip() ? first->asClip()->findNode(path.substr(dot + 1)) : nullptr;
}

// Two passes, so that a direct child wins over one of the same name inside a nameless clip, even
// if that clip lies lower.
Node* Clip::findNamed(std::string_view name) const {
    for (const Entry& entry : entries) {
        if (entry.node->name() == name) return entry.node.get();
    }
    for (const Entry& entry : entries) {
        const Clip* group = entry.node->name().empty() ? entry.node->asClip() : nullptr;
        if (Node* found = group ? group->findNamed(name) : nullptr) return found;
    }
    return nullptr;
}

void Clip::throwMissing(std::string_view what, std::string_view name) const {
    throw ArtError(fmt::format("the symbol \"{}\" has no {} \"{}\" on frame {}", symbol.name, what,
                               name, frame));
}

TextField& Clip::text(std::string_view path) const {
    return child<TextField>(path);
}

// Gives the end for null or for a node that is no child here. `addNode` relies on that to put a
// node on top; `removeChild` and `raiseChild` use the result unchecked and need a real child.
std::vector<Clip::Entry>::iterator Clip::entryOf(const Node* child) {
    return std::ranges::find(entries, child, [](const Entry& entry) { return entry.node.get(); });
}

void Clip::addNode(std::unique_ptr<Node> node, const Node* above) {
    node->container = this;
    // A clip that has died takes no living children.
    if (!alive()) node->die();
    entries.insert(entryOf(above), {std::move(node), nullptr});
    stage().change();
}

void Clip::removeChild(Node& child) {
    const auto entry = entryOf(&child);
    // Moved out before the erasing, which would otherwise destroy the node. It leaves `entries`
    // before it dies, and the stage then takes it over.
    std::unique_ptr<Node> node = std::move(entry->node);
    entries.erase(entry);
    node->container = nullptr;
    node->die();
    stage().bury(std::move(node));
}

void Clip::removeChildren() {
    while (!entries.empty()) removeChild(*entries.back().node);
}

void Clip::raiseChild(Node& child) {
    const auto entry = entryOf(&child);
    // Moves the child to the top and keeps the order of the rest: raising b in a, b, c, d gives a,
    // c, d, b.
    std::rotate(entry, std::next(entry), entries.end());
    stage().change();
}

std::vector<Node*> Clip::children() const {
    std::vector<Node*> nodes;
    nodes.reserve(entries.size());
    for (const Entry& entry : entries) nodes.push_back(entry.node.get());
    return nodes;
}

Rect Clip::localBounds() const {
    Rect box;
    for (const Entry& entry : entries) {
        const Shape* mask = entry.node->mask();
        // A child masked by a shape of this same clip shows only within that shape, whose own
        // bounds are counted already.
        const bool maskedHere = mask && mask->parent() == this;
        if (!maskedHere) box = box.united(entry.node->bounds());
    }
    return box;
}

// Makes the node for a placement and copies its fixed settings. The caller still has to insert it
// into `entries`; tracks and masks follow in `placeChildren`.
std::unique_ptr<Node> Clip::build(const Placement& placement) {
    using Built = std::unique_ptr<Node>;
    Stage& on = stage();
    Built node = std::visit(
        Overloaded{
            [&](const ShapeLook& look) -> Built { return std::make_unique<Shape>(on, look); },
            [&](const DrawingLook& look) -> Built { return std::make_unique<Drawing>(on, look); },
            [&](const PictureLook& look) -> Built { return std::make_unique<Bitmap>(on, look); },
            [&](const TextLook& look) -> Built { return std::make_unique<TextField>(on, look); },
            [&](const VideoLook& look) -> Built {
                auto player = std::make_unique<VideoPlayer>(on, look.width, look.height);
                if (!look.file.empty()) player->setSource(library, look.file);
                return player;
            },
            [&](const ClipLook& look) { return Built(new Clip(on, library, *look.symbol)); },
        },
        placement.look);
    node->instanceName = placement.name;
    node->current = placement.pose;
    node->origin = placement.origin;
    node->isVisible = placement.visible;
    node->mouseEnabled = placement.mouse;
    node->container = this;
    return node;
}

void Clip::placeChildren(int previousFrame) {
    // Goes backwards because `removeChild` erases the entry at `i`. Children that code added have
    // no placement and stay.
    for (std::size_t i = entries.size(); i-- > 0;) {
        const Placement* placement = entries[i].placement;
        if (placement && !placement->frames.contains(frame)) removeChild(*entries[i].node);
    }
    for (const Placement& placement : symbol.placements) {
        // A placement that covers both frames keeps its node and state. Going from frame 3 to 5,
        // one on 4 to 8 is built and one on 1 to 8 is not, even if code has removed its child.
        if (!placement.frames.contains(frame) || placement.frames.contains(previousFrame)) continue;
        // Placements lie in one vector, so comparing their addresses compares their order there. A
        // new child goes below the first later placement or the first child that code added.
        const auto above = std::ranges::find_if(entries, [&placement](const Entry& entry) {
            return !entry.placement || entry.placement > &placement;
        });
        entries.insert(above, {build(placement), &placement});
    }
    // Runs after all insertions, so a mask is found even if it was placed after the child it
    // covers.
    for (const auto& [node, placement] : entries) {
        if (!placement) continue;
        // Starts from the present pose, so properties without a track keep their value, including
        // one set by code.
        Pose pose = node->pose();
        for (const Track& track : placement->tracks) pose.*track.property = track.valueAt(frame);
        node->setPose(pose);
        if (placement->mask.empty()) continue;
        if (auto* shape = find<Shape>(placement->mask)) node->setMask(*shape);
    }
}

}  // namespace vovo
