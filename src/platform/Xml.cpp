/*
 * Parses XML with pugixml and copies the tree into plain `XmlElement` values, so a result holds
 * nothing of the parser's own document. `parseXml` loads the text, then `copyElement` walks down
 * from the root and resolves the namespace and line of each element on the way. One `LineCounter`
 * serves the whole walk and relies on its document order. The lookups afterwards scan direct
 * children only.
 */
#include "platform/Xml.h"

#include <fmt/core.h>

#include <algorithm>
#include <pugixml.hpp>

#include "platform/Text.h"

namespace vovo {
namespace {

constexpr int deepestNesting = 64;

/// Counts lines up to offsets that only ever grow.
class LineCounter {
public:
    explicit LineCounter(std::string_view text) : text(text) {}

    int lineAt(std::ptrdiff_t offset) {
        const auto end = std::clamp(offset, counted, std::ssize(text));
        line += static_cast<int>(std::count(text.begin() + counted, text.begin() + end, '\n'));
        counted = end;
        return line;
    }

private:
    std::string_view text;
    std::ptrdiff_t counted = 0;
    int line = 1;
};

// The nearest declaration wins, from the node itself up through its parents. An undeclared prefix
// gives an empty string.
std::string namespaceOf(pugi::xml_node node, std::string_view prefix) {
    const std::string declaration = prefix.empty() ? "xmlns" : fmt::format("xmlns:{}", prefix);
    for (; node; node = node.parent()) {
        if (const auto found = node.attribute(declaration.c_str())) return found.value();
    }
    return {};
}

bool copyElement(pugi::xml_node node, XmlElement& element, LineCounter& lines, int depth) {
    // The root has depth 1, so 64 levels pass and a 65th ends the recursion.
    if (depth > deepestNesting) return false;
    const std::string_view name = node.name();
    const auto colon = name.find(':');
    const bool prefixed = colon != std::string_view::npos;
    element.name = prefixed ? name.substr(colon + 1) : name;
    element.namespaceUri = namespaceOf(node, prefixed ? name.substr(0, colon) : "");
    // Must come before the children are copied, since their offsets are larger.
    element.line = lines.lineAt(node.offset_debug());
    for (const auto attribute : node.attributes()) {
        element.attributes[attribute.name()] = attribute.value();
    }
    for (const auto child : node.children()) {
        if (child.type() != pugi::node_element) {
            // Text on both sides of a child element is joined: "a", an element and "c" give "ac".
            element.text += child.value();
        } else if (!copyElement(child, element.children.emplace_back(), lines, depth + 1)) {
            return false;
        }
    }
    element.text = trimmed(element.text);
    return true;
}

}  // namespace

// An empty `uri` matches only elements without a namespace. The pointers lead into `children`, so
// they hold only until it changes.
std::vector<const XmlElement*> XmlElement::all(std::string_view child, std::string_view uri) const {
    std::vector<const XmlElement*> found;
    for (const XmlElement& element : children) {
        if (element.name == child && element.namespaceUri == uri) found.push_back(&element);
    }
    return found;
}

const XmlElement* XmlElement::first(std::string_view child, std::string_view uri) const {
    const auto found = all(child, uri);
    return found.empty() ? nullptr : found.front();
}

std::string XmlElement::textOf(std::string_view child, std::string_view uri) const {
    const XmlElement* element = first(child, uri);
    return element ? element->text : "";
}

std::optional<std::string> XmlElement::attribute(std::string_view key) const {
    const auto found = attributes.find(key);
    if (found == attributes.end()) return std::nullopt;
    return found->second;
}

Result<XmlElement> parseXml(std::string_view text) {
    pugi::xml_document document;
    LineCounter lines(text);
    const auto parsed =
        document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed) {
        return Failure{fmt::format("malformed XML on line {}: {}", lines.lineAt(parsed.offset),
                                   parsed.description())};
    }
    XmlElement root;
    if (!copyElement(document.document_element(), root, lines, 1)) {
        return Failure{"the XML is nested too deeply"};
    }
    return root;
}

}  // namespace vovo
