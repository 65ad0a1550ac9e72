// What a learner sees wrong in a frame: letters off the screen, cut off at the edge of their
// picture, wider than their field, or out of the box that they stand on.
#pragma once

#include <set>

#include "stage/Clip.h"
#include "stage/TextField.h"

namespace vovo {

/// A box that the letters below some clips must stay inside while both show. Names are looked for
/// anywhere below the clip that is watched; the contents inside the box's own parent, or anywhere.
struct BoxRule {
    std::string box;
    std::vector<std::string> contents;
    bool anywhere = false;
    /// The box only counts while the clips from it up to this one have come to rest: what enters
    /// with its own motion may pass its edge on the way.
    std::string settlesIn{};
    /// Some boxes are parked out of sight rather than hidden.
    double hiddenAbove = -500;
    /// How far inside its edge the letters keep, so that they do not touch it.
    double margin = 0;
};

class Sight {
public:
    explicit Sight(std::vector<BoxRule> rules = {}) : rules(std::move(rules)) {}

    /// Looks at every letter below `root` that shows, and notes what is wrong, once for each text
    /// and fault.
    void look(const Clip& root, int frame);

    /// The faults, each with the first frame that showed it.
    const std::vector<std::string>& faults() const { return found; }
    /// How many texts it has seen.
    std::size_t textsSeen() const { return seenTexts.size(); }
    bool hasSeen(const std::string& text) const { return seenTexts.contains(text); }
    bool hasSeenPart(std::string_view part) const;

private:
    void lookAt(const Node& node, int frame);
    void checkBoxes(const Clip& root, int frame);
    void note(const TextField& field, const std::string& fault, int frame);

    std::vector<BoxRule> rules;
    std::vector<std::string> found;
    std::set<std::string> noted;
    std::set<std::string> seenTexts;
};

/// Whether it is seen: it shows, and neither it nor a clip around it is transparent.
bool seen(const Node& node);

/// Its names from the stage's root, joined by dots.
std::string pathOf(const Node& node);

}  // namespace vovo
