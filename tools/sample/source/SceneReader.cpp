/*
 * Turns elements into scenes, with the names in them resolved to files, colours and motions. The
 * constructor needs the picture index before it reads scenery.xml, since the backdrops look up
 * their drawings there. After that, scene() settles the backdrop and reads the figures in file
 * order through figure(), which also serves the scenery of backdrops. An unknown name fails at the
 * element that uses it.
 */
#include "sample/source/SceneReader.h"

#include <fmt/format.h>

#include <algorithm>

#include "sample/source/Phrase.h"

namespace vovo::sample {
namespace {

// `user` is the element that holds the attribute, so the error names its line. If the attribute is
// missing, user[attribute] fails first.
template <class Value>
Value lookUp(const std::map<std::string, Value>& known, const Element& user,
             const char* attribute) {
    const auto found = known.find(user[attribute]);
    if (found == known.end())
        user.fail(fmt::format("unknown {}=\"{}\"", attribute, user[attribute]));
    return found->second;
}

Motion motionOf(const Element& figure) {
    if (!figure.has("does")) return Motion::bob;
    using enum Motion;
    static const std::map<std::string, Motion> ofActors{{"wave", wave},   {"point", point},
                                                        {"think", think}, {"sad", sad},
                                                        {"cheer", cheer}, {"dance", dance}};
    static const std::map<std::string, Motion> ofThings{
        {"rest", rest}, {"hop", hop}, {"shake", shake}, {"drive", drive}, {"drift", drift}};
    // Actors and things have separate lists, so an actor told to "hop" is an error.
    return lookUp(figure.name() == "actor" ? ofActors : ofThings, figure, "does");
}

std::optional<std::size_t> cueOf(const Element& figure, const std::vector<std::string>& words) {
    if (!figure.has("on")) return std::nullopt;
    const auto word = std::ranges::find_if(words, [&](const std::string& said) {
        return said.substr(0, said.find_first_of(",.!?")) == figure["on"];
    });
    if (word == words.end()) figure.fail("the line has no word \"" + figure["on"] + "\"");
    return word - words.begin();
}

}  // namespace

SceneReader::SceneReader(const Folders& folders) : index(folders) {
    const Element root = Element::rootOf(folders.sample / "scenery.xml");
    for (const Element& actor : root.children("actor")) actorColors[actor["name"]] = actor["color"];
    for (const Element& element : root.children("backdrop")) {
        Backdrop& backdrop = backdrops[element["name"]];
        backdrop.drawing = picture(element, element["drawing"]);
        for (const Element& thing : element.children("thing")) {
            // Scenery belongs to no line, so it gets no words, and an "on" in it fails.
            backdrop.scenery.push_back(figure(thing, {}));
        }
    }
}

Scene SceneReader::scene(const Element& element, const Backdrop& usualBackdrop,
                         const std::vector<std::string>& words) const {
    Scene scene{.backdrop = backdrop(element, usualBackdrop)};
    if (element.has("travels")) {
        scene.travel = lookUp<int>({{"left", -1}, {"right", 1}}, element, "travels");
    }
    const std::string speaker = element.has("by") ? lookUp(actorColors, element, "by") : "";
    for (const Element& child : element.children()) {
        if (child.name() != "actor" && child.name() != "thing") continue;
        Figure& added = scene.figures.emplace_back(figure(child, words));
        // The speaker is known by colour. Without "by" the speaker is empty and matches no actor,
        // because operator[] refuses an empty colour in scenery.xml.
        added.speaks = added.isActor() && added.color == speaker;
    }
    return scene;
}

Backdrop SceneReader::backdrop(const Element& element, const Backdrop& usual) const {
    // With neither a backdrop named here nor a usual one, the lookup below fails for want of the
    // attribute.
    if (!element.has("backdrop") && !usual.drawing.empty()) return usual;
    return lookUp(backdrops, element, "backdrop");
}

std::filesystem::path SceneReader::picture(const Element& user, const std::string& name) const {
    const auto file = index.find(name);
    if (!file) user.fail("there is no picture \"" + name + "\"");
    return *file;
}

Figure SceneReader::figure(const Element& element, const std::vector<std::string>& words) const {
    element.allowOnly("is x y size does on flipped");
    Figure figure{.does = motionOf(element),
                  .flipped = element.get("flipped", "") == "true",
                  .cue = cueOf(element, words)};
    if (element.name() == "actor") {
        figure.color = lookUp(actorColors, element, "is");
    } else {
        figure.picture = picture(element, element["is"]);
    }
    // The values already in `figure` serve as defaults, so those declared in Figure hold for
    // whatever is left out.
    figure.x = element.number("x", figure.x);
    figure.y = element.number("y", figure.y);
    figure.size = element.number("size", figure.size);
    // The side may be from 1 to 2560, twice the width of the scene.
    if (figure.size < 1 || figure.size > 2 * sceneWidth) element.fail("the size is out of range");
    return figure;
}

}  // namespace vovo::sample
