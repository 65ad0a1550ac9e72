/*
 * Loads an XML source into memory and hands out elements that check what they read. rootOf()
 * builds a File, and each element taken from it shares that File, so an element stays usable after
 * its root is gone. A mistake found in an element ends in fail(), which turns the node's offset
 * back into a line of the kept text.
 */
#include "sample/source/Element.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <fstream>

#include "sample/source/Phrase.h"

namespace vovo::sample {

// The document owns the nodes, and an Element holds only a bare handle to one, so the File must
// live as long as its elements.
struct Element::File {
    std::filesystem::path path;
    std::string content;
    pugi::xml_document document;

    long lineAt(std::ptrdiff_t offset) const {
        const auto end = content.begin() + std::min(offset, std::ssize(content));
        return 1 + std::count(content.begin(), end, '\n');
    }
};

SourceError::SourceError(const std::filesystem::path& file, long line, const std::string& reason)
    : std::runtime_error(fmt::format("{}:{}: {}", file.string(), line, reason)) {}

std::string readFile(const std::filesystem::path& file) {
    // Binary mode leaves line ends as they are, so that the parser's offsets fit the text.
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw std::runtime_error(file.string() + ": cannot be read");
    return {std::istreambuf_iterator<char>(stream), {}};
}

Element Element::rootOf(const std::filesystem::path& path) {
    const auto file = std::make_shared<File>();
    file->path = path;
    file->content = readFile(path);
    // load_buffer() parses a copy, which leaves `content` unchanged for lineAt().
    const auto parsed = file->document.load_buffer(file->content.data(), file->content.size());
    if (!parsed) throw SourceError(path, file->lineAt(parsed.offset), parsed.description());
    return {file, file->document.document_element()};
}

std::string Element::text() const {
    return fmt::format("{}", fmt::join(split(node.child_value()), " "));
}

std::string Element::operator[](const char* attribute) const {
    // An attribute that is present but empty counts as missing here, whereas get() returns it
    // empty.
    std::string value = get(attribute, "");
    if (value.empty()) fail(fmt::format("<{}> has no \"{}\"", name(), attribute));
    return value;
}

std::string Element::get(const char* attribute, const std::string& otherwise) const {
    return node.attribute(attribute).as_string(otherwise.c_str());
}

std::vector<std::pair<std::string, std::string>> Element::attributes() const {
    std::vector<std::pair<std::string, std::string>> all;
    for (const auto& attribute : node.attributes())
        all.emplace_back(attribute.name(), attribute.value());
    return all;
}

double Element::number(const char* attribute, double otherwise) const {
    if (!has(attribute)) return otherwise;
    const std::string digits = (*this)[attribute];
    double value = 0;
    const char* end = digits.data() + digits.size();
    // The number must use up the whole value: "12px" stops at the "p" and fails. An empty value
    // would pass this test as 0, but operator[] has already refused it.
    if (std::from_chars(digits.data(), end, value).ptr != end) {
        fail(fmt::format("{}=\"{}\" is not a number", attribute, digits));
    }
    return value;
}

void Element::allowOnly(const std::string& attributes) const {
    const auto allowed = split(attributes);
    for (const pugi::xml_attribute attribute : node.attributes()) {
        if (std::ranges::count(allowed, attribute.name()) == 0) {
            fail(fmt::format("<{}> takes no \"{}\"", name(), attribute.name()));
        }
    }
}

std::vector<Element> Element::children() const {
    std::vector<Element> all;
    for (const pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_element) all.push_back({file, child});
    }
    return all;
}

std::vector<Element> Element::children(const char* childName) const {
    auto named = children();
    std::erase_if(named, [&](const Element& child) { return child.name() != childName; });
    return named;
}

std::vector<Element> Element::exactly(std::size_t count, const char* childName) const {
    auto named = children(childName);
    // child() relies on this check when it takes the front of the list.
    if (named.size() != count) {
        fail(fmt::format("<{}> needs {} <{}>, not {}", name(), count, childName, named.size()));
    }
    return named;
}

void Element::fail(const std::string& reason) const {
    throw SourceError(file->path, file->lineAt(node.offset_debug()), reason);
}

}  // namespace vovo::sample
