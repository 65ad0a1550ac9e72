/*
 * Builds one sound from an XML recipe by rendering each child element as a layer and mixing it in
 * at its own time and gain. renderRecipe loads the file and passes the root to render, which calls
 * renderLayer for the children and then applies room, length and level to the whole mix. The
 * helpers reject unknown names, unexpected attributes and bad numbers by throwing, and
 * renderRecipe puts the file name in front of such messages.
 */
#include "sound/Recipe.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <initializer_list>
#include <pugixml.hpp>
#include <span>
#include <stdexcept>
#include <string_view>

#include "sound/Speech.h"
#include "sound/Tune.h"

namespace vovo {
namespace {

// In the order of Instrument and of Speaker.
constexpr std::string_view instruments[] = {"bell", "marimba",   "pluck", "bass", "flute",
                                            "horn", "woodblock", "kick",  "clap", "shaker"};
constexpr std::string_view speakers[] = {"teacher", "girl", "boy", "man", "grandma"};

// The position of the name becomes the enum value, so the lists and the enums must change
// together.
template <class Enum>
Enum named(std::span<const std::string_view> names, std::string_view name) {
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) throw std::runtime_error(fmt::format("\"{}\" is unknown", name));
    return static_cast<Enum>(found - names.begin());
}

void allowOnly(pugi::xml_node node, std::initializer_list<std::string_view> names) {
    for (const pugi::xml_attribute attribute : node.attributes()) {
        if (std::ranges::count(names, attribute.name()) > 0) continue;
        throw std::runtime_error(fmt::format("<{}> takes no {}", node.name(), attribute.name()));
    }
}

// An absent or empty attribute gives `absent`, which may be 0, but a written 0 is refused: a layer
// that starts at once leaves out "at".
double number(pugi::xml_node node, const char* name, double absent) {
    const std::string_view text = node.attribute(name).value();
    if (text.empty()) return absent;
    double value = 0;
    // The whole text must be used up, so "2s" fails. A number too large for a double leaves value
    // at 0 and fails too.
    if (std::from_chars(text.begin(), text.end(), value).ptr == text.end() && value > 0) {
        return value;
    }
    throw std::runtime_error(fmt::format("{}=\"{}\" is not a positive number", name, text));
}

Audio renderLayer(pugi::xml_node layer, double tempo) {
    const std::string_view kind = layer.name();
    if (kind == "say") {
        allowOnly(layer, {"at", "gain", "speaker", "pace", "excited"});
        const char* speaker = layer.attribute("speaker").as_string("teacher");
        return speak(layer.child_value(), {.speaker = named<Speaker>(speakers, speaker),
                                           .pace = number(layer, "pace", 1),
                                           .excited = layer.attribute("excited").as_bool()})
            .audio;
    }
    if (kind == "glide" || kind == "breath") {
        allowOnly(layer, {"at", "gain", "from", "to", "seconds"});
        return (kind == "glide" ? glide : breath)(
            number(layer, "from", 440), number(layer, "to", 440), number(layer, "seconds", 0.2));
    }
    // Other element names are taken for instruments, so a misspelt "glide" is reported by named as
    // unknown.
    allowOnly(layer, {"at", "gain"});
    return Tune::parse(layer.child_value()).play(named<Instrument>(instruments, kind), tempo);
}

Audio render(pugi::xml_node recipe) {
    allowOnly(recipe, {"tempo", "room", "level", "seconds"});
    Audio audio;
    for (const pugi::xml_node layer : recipe.children()) {
        audio.mix(renderLayer(layer, number(recipe, "tempo", 120)), number(layer, "at", 0),
                  static_cast<float>(number(layer, "gain", 1)));
    }
    // pugixml gives an empty node when the root is missing; it has no layers and arrives here as
    // well.
    if (audio.peak() == 0) throw std::runtime_error("there is no <recipe> that makes a sound");
    if (const double room = number(recipe, "room", 0); room > 0) {
        audio.reverberate(static_cast<float>(room));
    }
    if (const double seconds = number(recipe, "seconds", 0); seconds > 0) {
        // Cutting may stop a wave midway, so the end is faded: 0.1 seconds for a length of 0.4,
        // and 0.15 from 0.6 upwards.
        audio.resize(seconds).fade(0, std::min(0.15, seconds / 4));
    }
    // Comes last, since layers, reflections and cutting all change the peak.
    return audio.normalize(static_cast<float>(number(recipe, "level", 0.5)));
}

}  // namespace

Audio renderRecipe(const std::filesystem::path& file) {
    try {
        pugi::xml_document document;
        const pugi::xml_parse_result parsed = document.load_file(file.c_str());
        if (!parsed) throw std::runtime_error(parsed.description());
        return render(document.child("recipe"));
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
    }
}

}  // namespace vovo
