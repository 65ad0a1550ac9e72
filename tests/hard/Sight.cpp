/*
 * Walks the clips below a root and collects text faults as strings. One pass holds each visible
 * text field against the screen, its picture and its own width; a second finds boxes by name and
 * holds the letters that belong to them against their edges. Both report through note, which drops
 * repeats for as long as the Sight lives, so one object has to serve a whole run for a fault to be
 * listed once.
 */
#include "Sight.h"

#include <fmt/format.h>

namespace vovo {
namespace {

/// Antialiasing reaches half a pixel beyond a shape.
constexpr double slack = 0.75;
const Rect screen{0, 0, 1280, 800};

// Each edge may pass by the slack: a right edge at 1280.75 is still inside a screen 1280 wide, one
// at 1281 is not.
bool inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
           inner.right() <= outer.right() + slack && inner.bottom() <= outer.bottom() + slack;
}

std::string describe(const Rect& box) {
    return fmt::format("({:.0f}, {:.0f}) to ({:.0f}, {:.0f})", box.x, box.y, box.right(),
                       box.bottom());
}

// The clip itself is not tested, so whatever is found has a parent. The search goes on below a
// match, which also finds nested clips of the same name.
void findAll(const Clip& clip, std::string_view name, std::vector<const Node*>& found) {
    for (const Node* child : clip.children()) {
        if (child->name() == name) found.push_back(child);
        if (const auto* inner = dynamic_cast<const Clip*>(child)) findAll(*inner, name, found);
    }
}

// The walk ends with the named clip, which must be at rest too, since its playing is tested before
// its name. If no clip above the box has that name, all of them up to the root must be at rest.
bool atRest(const Node& box, std::string_view settlesIn) {
    if (settlesIn.empty()) return true;
    for (const Clip* clip = box.parent(); clip; clip = clip->parent()) {
        // A clip of one frame plays on without moving.
        if (clip->isPlaying() && clip->totalFrames() > 1) return false;
        if (clip->name() == settlesIn) return true;
    }
    return true;
}

void textsBelow(const Node& node, std::vector<const TextField*>& texts) {
    if (!node.visible()) return;
    if (const auto* field = dynamic_cast<const TextField*>(&node)) texts.push_back(field);
    if (const auto* clip = dynamic_cast<const Clip*>(&node)) {
        for (const Node* child : clip->children()) textsBelow(*child, texts);
    }
}

}  // namespace

bool seen(const Node& node) {
    if (!node.showing()) return false;
    double alpha = 1;
    // Alpha multiplies along the parents: 0.1 inside 0.1 gives 0.01, which is too faint, though
    // either alone would count as seen.
    for (const Node* at = &node; at; at = at->parent()) alpha *= at->alpha();
    return alpha > 0.02;
}

std::string pathOf(const Node& node) {
    std::string path = node.name();
    // The root is the one clip without a parent, so the loop stops before adding its name.
    for (const Node* at = node.parent(); at && at->parent(); at = at->parent()) {
        if (!at->name().empty()) path = at->name() + "." + path;
    }
    return path;
}

bool Sight::hasSeenPart(std::string_view part) const {
    return std::ranges::any_of(
        seenTexts, [&](const std::string& text) { return text.find(part) != std::string::npos; });
}

void Sight::note(const TextField& field, const std::string& fault, int frame) {
    // Only the words before the colon enter the key, because the coordinates after it change while
    // a text moves and would make a new fault on each frame.
    const std::string key = field.text() + "|" + fault.substr(0, fault.find(':'));
    if (!noted.insert(key).second) return;
    found.push_back(
        fmt::format("frame {}: \"{}\" in {} {}", frame, field.text(), pathOf(field), fault));
}

void Sight::look(const Clip& root, int frame) {
    lookAt(root, frame);
    checkBoxes(root, frame);
}

void Sight::lookAt(const Node& node, int frame) {
    if (!node.visible()) return;
    if (const auto* clip = dynamic_cast<const Clip*>(&node)) {
        for (const Node* child : clip->children()) lookAt(*child, frame);
        return;
    }
    const auto* field = dynamic_cast<const TextField*>(&node);
    if (!field || !seen(*field)) return;
    const Rect ink = field->inkBounds();
    if (ink.empty()) return;
    seenTexts.insert(field->text());
    const Rect onStage = field->toStage().map(ink);
    if (!inside(onStage, screen)) note(*field, "leaves the screen: " + describe(onStage), frame);
    // Ink and picture are compared in the field's own coordinates; only the screen test needs the
    // mapped rectangle.
    if (!inside(ink, field->pictureBounds())) {
        note(*field, "is cut off: its letters reach " + describe(ink), frame);
    }
    const Rect own = field->localBounds();
    if (ink.x < own.x - slack || ink.right() > own.right() + slack) {
        note(*field, fmt::format("is wider than its field: {:.0f} in {:.0f}", ink.width, own.width),
             frame);
    }
}

void Sight::checkBoxes(const Clip& root, int frame) {
    for (const BoxRule& rule : rules) {
        std::vector<const Node*> boxes;
        findAll(root, rule.box, boxes);
        for (const Node* box : boxes) {
            if (!seen(*box) || box->y() < rule.hiddenAbove || !atRest(*box, rule.settlesIn)) {
                continue;
            }
            const Rect area = box->stageBounds().grown(-rule.margin);
            for (const std::string& name : rule.contents) {
                std::vector<const Node*> holders;
                findAll(rule.anywhere ? root : *box->parent(), name, holders);
                for (const Node* holder : holders) {
                    std::vector<const TextField*> texts;
                    textsBelow(*holder, texts);
                    for (const TextField* text : texts) {
                        if (!seen(*text) || text->inkBounds().empty()) continue;
                        const Rect ink = text->toStage().map(text->inkBounds());
                        if (!inside(ink, area)) {
                            note(*text,
                                 fmt::format("leaves its box {}: {} in {}", rule.box, describe(ink),
                                             describe(area)),
                                 frame);
                        }
                    }
                }
            }
        }
    }
}

}  // namespace vovo
