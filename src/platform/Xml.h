// XML documents as plain values.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Result.h"

namespace vovo {

/// A default-made element is the empty document: every question put to it has an empty answer.
struct XmlElement {
    std::string name;  ///< without its prefix
    std::string namespaceUri;
    std::string text;  ///< its own text, without the white space around it
    std::map<std::string, std::string, std::less<>> attributes;
    std::vector<XmlElement> children;
    int line = 0;

    std::vector<const XmlElement*> all(std::string_view child, std::string_view uri = {}) const;
    const XmlElement* first(std::string_view child, std::string_view uri = {}) const;
    /// The text of the first such child; empty if there is none.
    std::string textOf(std::string_view child, std::string_view uri = {}) const;
    std::optional<std::string> attribute(std::string_view key) const;
};

/// The root element of a document in UTF-8.
Result<XmlElement> parseXml(std::string_view text);

}  // namespace vovo
